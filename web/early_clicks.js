addEventListener("click",function(e){var b=e.target.closest&&e.target.closest("button");if(b&&b.closest("[aria-busy]"))(window.earlyClicks=window.earlyClicks||[]).push(b.id)},true)
