// Small application-wide notices.
#pragma once

// The default system sound.
void Beep();
