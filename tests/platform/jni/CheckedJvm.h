// A real Java machine inside the test program, with the desktop host and the tests' own classes. It checks every use
// of JNI. A process can only ever start one, so it is started on first use and never stopped.
#pragma once

#include <jni.h>

#include <string>

namespace cookplay {

// Of the thread that first asks.
JNIEnv& checkedJvm();

// What the machine has printed since this was last asked: its complaints of JNI misused.
std::string takeJvmComplaints();

}  // namespace cookplay
