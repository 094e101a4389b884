// Ctrl+C, Ctrl+Break, the console being closed (Windows) and SIGINT, SIGTERM, SIGHUP (host):
// outside a push typomat ends at once with status 130, as nothing is held down then; during a
// push it asks the push to stop, which releases every key it holds, and the push's ending
// (peInterrupted) makes typomat exit with 130; during a recording it ends the recording, which
// typomat prints as usual. The handler runs on another thread (Windows) or
// between any two instructions (a signal), so all it touches is atomic.
#pragma once

namespace cli {

void InstallInterruptHandler();

// Around the push. BeginPush is called from inside the component's push, once a stop request
// reaches it (PushStart.h); it is false when an interrupt came first: then nothing may be typed,
// and the process is already ending with status 130. EndPush once the push has returned.
bool BeginPush();
void EndPush();

// The component's stop request (PushStop.cpp). Apart from the handler, as the component's header
// brings the desktop's declarations, which in typomat-simulated.exe are the simulated desktop's,
// while the handler speaks to the real console.
void RequestPushStop();

// Around a recording: an interrupt asks the recording to stop (RequestRecordingStop, RecordRun.cpp),
// and what it recorded is printed. BeginRecording is false when an interrupt came first.
bool BeginRecording();
void EndRecording();
void RequestRecordingStop();

}  // namespace cli
