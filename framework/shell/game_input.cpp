// The event pump: window events into the key tables, the typed-character ring and the pointer.
#include "framework/shell/game.h"
#include "framework/shell/input.h"
#include "platform/graphics.h"
#include "platform/input.h"

int TGame::DoPeekEvent() {
    auto& input = platform::GetInput();
    platform::Event event;
    bool polled = false;
    for (;;) {
        if (!input.PopEvent(event)) {
            // One system poll per pump, so a steady stream of events cannot hold the tick.
            if (polled) break;
            polled = true;
            input.PollSystem();
            if (!input.PopEvent(event)) break;
        }
        switch (event.kind) {
            case platform::EventKind::MouseMove:
                Mouse->x = event.x;
                Mouse->y = event.y;
                break;
            case platform::EventKind::MouseDown:
                // Only the last press of a pump counts as this tick's click.
                Mouse->ClearMouseHit();
                if (event.data == 1) {
                    Mouse->b1 = 1;
                    Mouse->h1 += 1;
                } else if (event.data == 2) {
                    Mouse->b2 = 1;
                    Mouse->h2 += 1;
                } else if (event.data == 3) {
                    Mouse->b3 = 1;
                    Mouse->h3 += 1;
                }
                Mouse->CalcButtonTotals();
                break;
            case platform::EventKind::MouseUp:
                if (event.data == 1) Mouse->b1 = 0;
                if (event.data == 2) Mouse->b2 = 0;
                if (event.data == 3) Mouse->b3 = 0;
                Mouse->CalcButtonTotals();
                break;
            case platform::EventKind::MouseWheel: Mouse->z += event.data; break;
            case platform::EventKind::KeyDown: KeyTablePress(event.data); break;
            case platform::EventKind::KeyUp: KeyTableRelease(event.data); break;
            case platform::EventKind::KeyChar: CharRingPush(event.data); break;
            case platform::EventKind::AppTerminate: TerminatedEvent = 1; break;
            case platform::EventKind::AppSuspend: SuspendedEvent = 1; break;
            case platform::EventKind::AppResume: SuspendedEvent = 0; break;
            default: break;  // auto-repeat, enter and leave: not the game's business
        }
    }
    // Brought back to the front without a resume event.
    if (Suspended == 1 && SuspendedEvent == 1 && platform::GetGraphics().HasFocus()) {
        SuspendedEvent = 0;
    }
    return 0;
}
