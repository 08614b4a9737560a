// SPDX-License-Identifier: GPL-3.0-or-later
// The window as the test logic sees it: named controls and the few
// operations the handlers use on them. The session (session/) implements
// it and tells the shells' views what changed; the logic tests implement it
// with a plain table.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quiz {

// Every control of the window. Numbered kinds are contiguous, so
// label(6) and image(5) can be computed from a question's number.
// clang-format off
enum class Control : std::uint8_t {
    Form1,
    Frame1, Frame2, Frame3,
    Option1, Option2, Option3, Option4, Option5, Option6, Option7,
    Command1, Command2, Command3,
    Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8,
    Label9, Label10, Label11, Label12, Label13, Label14, Label15, Label16,
    Image1, Image2, Image3, Image4, Image5, Image6, Image7, Image8, Image9,
    Image10, Image11, Image12, Image13, Image14, Image15, Image16, Image17,
    Image18, Image19, Image20, Image21, Image22, Image23, Image24, Image25,
    Image26, Image27, Image28, Image29, Image30, Image31, Image32, Image33,
    Image34, Image35, Image36, Image37, Image38, Image39,
};
// clang-format on

inline constexpr int kControlCount = static_cast<int>(Control::Image39) + 1;

constexpr Control controlAt(Control first, int number)
{
    return static_cast<Control>(static_cast<int>(first) + number - 1);
}
constexpr Control frame(int n) { return controlAt(Control::Frame1, n); }
constexpr Control option(int n) { return controlAt(Control::Option1, n); }
constexpr Control label(int n) { return controlAt(Control::Label1, n); }
constexpr Control image(int n) { return controlAt(Control::Image1, n); }
// The n of ImageN.
constexpr int pictureNumber(Control picture)
{
    return static_cast<int>(picture) - static_cast<int>(Control::Image1) + 1;
}

// The object name of a control: its kind followed by its number.
inline std::string controlName(Control control)
{
    struct Kind {
        Control first;
        Control last;
        const char *name;
    };
    static constexpr Kind kKinds[] = {
        {Control::Frame1, Control::Frame3, "Frame"},
        {Control::Option1, Control::Option7, "Option"},
        {Control::Command1, Control::Command3, "Command"},
        {Control::Label1, Control::Label16, "Label"},
        {Control::Image1, Control::Image39, "Image"},
    };
    for (const Kind &kind : kKinds) {
        if (control >= kind.first && control <= kind.last)
            return kind.name +
                   std::to_string(static_cast<int>(control) - static_cast<int>(kind.first) + 1);
    }
    return "Form1";
}

// Colours are 24-bit values written &HBBGGRR: blue in the high byte.
using Color = std::uint32_t;

inline constexpr Color ControlFaceColor = 0xDFD6D5;
inline constexpr Color MarkColorCorrect = 0x008000;
inline constexpr Color MarkColorWrong = 0x0000C0;

// What the handlers do to the window: the few operations a shell carries
// out on its own widgets or elements.
class ControlView {
public:
    virtual ~ControlView() = default;
    virtual void setVisible(Control control, bool visible) = 0;
    virtual void setEnabled(Control control, bool enabled) = 0;
    // Captions are UTF-8.
    virtual void setCaption(Control control, std::string_view caption) = 0;
    virtual void setBackColor(Control control, Color color) = 0;
};

// The window as the handlers see it: the operations, and which options the
// student has selected.
class Controls : public ControlView {
public:
    // Whether an option is selected; a disabled option still reports it.
    virtual bool value(Control option) const = 0;
};

} // namespace quiz
