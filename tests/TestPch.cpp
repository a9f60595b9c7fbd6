// SPDX-License-Identifier: GPL-3.0-or-later
// Empty: the target around it only makes the precompiled <QtTest> that the
// test executables share (tests/TestBuild.cmake).
