/*
 * Opens an X connection of its own, looks up the A keycode once and sends XTEST events with it.
 * Callers check connected() before keyA, which uses the display unchecked.
 */
#include "FakeKeyboard.hpp"
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace zlv::bench
{
	FakeKeyboard::FakeKeyboard() : m_display(XOpenDisplay(nullptr))
	{
		if (m_display)
		{
			m_keycodeA = XKeysymToKeycode(static_cast<Display*>(m_display), XK_a);
		}
	}

	FakeKeyboard::~FakeKeyboard()
	{
		if (m_display)
		{
			XCloseDisplay(static_cast<Display*>(m_display));
		}
	}

	void FakeKeyboard::keyA(const bool press)
	{
		Display* display = static_cast<Display*>(m_display);
		XTestFakeKeyEvent(display, m_keycodeA, press ? True : False, CurrentTime);
		// Xlib queues requests; without the flush the event could stay in this process.
		XFlush(display);
	}
}
