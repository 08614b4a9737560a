// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/grading.h"

#include "controls/roles.h"

namespace quiz::engine {

namespace {
// The four grade pictures are Image35 to Image38, one apart, so a higher mark sits higher in the
// picture stack.
constexpr Control kMark2 = gradePicture(2);
constexpr Control kMark3 = gradePicture(3);
constexpr Control kMark4 = gradePicture(4);
constexpr Control kMark5 = gradePicture(5);
} // namespace

void ShowGrade(Controls &controls, const RunFields &fields)
{
    // Level 1 "простой": at most mark 3.
    const int s1 = fields.Score[0];
    // Scores 0..7 give mark 2 and 8..10 give mark 3; an unplayed level has score 0 and so puts up
    // mark 2.
    if (s1 <= 7)
        controls.setVisible(kMark2, true);
    if (s1 >= 8)
        controls.setVisible(kMark3, true);

    // Level 2 "средний": at most mark 4.
    const int s2 = fields.Score[1];
    if (s2 <= 4)
        controls.setVisible(kMark2, true);
    if (s2 > 4 && s2 <= 7)
        controls.setVisible(kMark3, true);
    if (s2 > 7)
        controls.setVisible(kMark4, true);

    // Level 3 "сложный": up to mark 5.
    const int s3 = fields.Score[2];
    // Example: a level 3 run scoring 7 shows mark 2 for each unplayed level and mark 4 here;
    // Image37 covers Image35, so the student sees 4.
    if (s3 <= 3)
        controls.setVisible(kMark2, true);
    if (s3 > 3 && s3 <= 6)
        controls.setVisible(kMark3, true);
    if (s3 > 6 && s3 <= 8)
        controls.setVisible(kMark4, true);
    if (s3 > 8)
        controls.setVisible(kMark5, true);
}

} // namespace quiz::engine
