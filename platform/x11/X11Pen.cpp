/*
 * Finds a pen among the X input devices and reads its axes from raw XInput2 events. Opening
 * connects to the server, takes the first slave pointer that reports pressure, remembers which
 * valuator number carries which axis and selects raw events for that device. Polling then drains
 * that connection's queue and sorts the values by the remembered numbers. The connection belongs
 * to the Pen once one is returned; until then each failing exit of Open closes it itself.
 */
#include "platform/x11/X11Pen.hpp"
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <cstring>
#include <vector>

namespace zlv::Platform::X11
{
	struct Pen::Detail
	{
		Display* display = nullptr;
		int opcode = 0;
		int deviceID = 0;
		// Valuator number of each axis, -1 when absent.
		int pressure = -1, tangentPressure = -1, tiltX = -1, tiltY = -1, twist = -1;
	};

	std::unique_ptr<Pen> Pen::Open()
	{
		Display* display = XOpenDisplay(nullptr);
		if (not display)
		{
			return nullptr;
		}
		// The version is both question and answer: the call offers 2.0 and overwrites it with what
		// the server supports.
		int opcode = 0, event = 0, error = 0, major = 2, minor = 0;
		if ((not XQueryExtension(display, "XInputExtension", &opcode, &event, &error)) ||
		    (XIQueryVersion(display, &major, &minor) != Success))
		{
			XCloseDisplay(display);
			return nullptr;
		}
		// False creates an atom the server does not know yet, so none of these labels is None.
		// With True a missing label would be None and match valuators that carry no label.
		const Atom pressureLabel = XInternAtom(display, "Abs Pressure", False);
		const Atom tiltXLabel = XInternAtom(display, "Abs Tilt X", False);
		const Atom tiltYLabel = XInternAtom(display, "Abs Tilt Y", False);
		const Atom wheelLabel = XInternAtom(display, "Abs Wheel", False);
		const Atom twistLabel = XInternAtom(display, "Abs Rotation", False);

		std::unique_ptr<Pen> pen;
		int count = 0;
		XIDeviceInfo* devices = XIQueryDevice(display, XIAllDevices, &count);
		for (int i = 0; (i < count) && (not pen); ++i)
		{
			const XIDeviceInfo& device = devices[i];
			if (device.use != XISlavePointer)
			{
				continue;
			}
			auto detail = std::make_unique<Detail>();
			PenAxes axes;
			for (int c = 0; c < device.num_classes; ++c)
			{
				if (device.classes[c]->type != XIValuatorClass)
				{
					continue;
				}
				const auto* valuator = reinterpret_cast<const XIValuatorClassInfo*>(device.classes[c]);
				const PenAxis axis{valuator->min, valuator->max};
				if (valuator->label == pressureLabel)
				{
					detail->pressure = valuator->number;
					axes.pressure = axis;
				}
				else if (valuator->label == tiltXLabel)
				{
					detail->tiltX = valuator->number;
					axes.tiltX = axis;
				}
				else if (valuator->label == tiltYLabel)
				{
					detail->tiltY = valuator->number;
					axes.tiltY = axis;
				}
				else if (valuator->label == wheelLabel)
				{
					detail->tangentPressure = valuator->number;
					axes.tangentPressure = axis;
				}
				else if (valuator->label == twistLabel)
				{
					detail->twist = valuator->number;
					axes.twist = axis;
				}
			}
			// A pointer without pressure is no pen. Its detail can be dropped here because the
			// display is stored in it only further down.
			if (detail->pressure < 0)
			{
				continue;
			}
			detail->display = display;
			detail->opcode = opcode;
			detail->deviceID = device.deviceid;
			pen.reset(new Pen);
			pen->m_name = device.name ? device.name : "";
			pen->m_axes = axes;
			pen->m_detail = std::move(detail);
		}
		// Name and axis ranges have been copied by now; the device list they came from ends here.
		XIFreeDeviceInfo(devices);
		if (not pen)
		{
			XCloseDisplay(display);
			return nullptr;
		}

		// Raw events report the pen wherever it is, whichever window has the focus.
		unsigned char mask[XIMaskLen(XI_LASTEVENT)] = {};
		XISetMask(mask, XI_RawMotion);
		XISetMask(mask, XI_RawButtonPress);
		XISetMask(mask, XI_RawButtonRelease);
		XIEventMask events{pen->m_detail->deviceID, static_cast<int>(sizeof(mask)), mask};
		// Raw events are delivered only to selections on the root window.
		XISelectEvents(display, DefaultRootWindow(display), &events, 1);
		XSync(display, False);
		return pen;
	}

	Pen::~Pen()
	{
		if (m_detail && m_detail->display)
		{
			XCloseDisplay(m_detail->display);
		}
	}

	std::optional<PenSample> Pen::poll()
	{
		Detail& d = *m_detail;
		std::optional<PenSample> sample;
		// XPending does not wait, so an empty queue ends the loop instead of blocking in
		// XNextEvent.
		while (XPending(d.display) > 0)
		{
			XEvent event;
			XNextEvent(d.display, &event);
			XGenericEventCookie& cookie = event.xcookie;
			// XGetEventData stands last because data it has fetched must be freed; a skipped event
			// has fetched none.
			if ((cookie.type != GenericEvent) || (cookie.extension != d.opcode) || (not XGetEventData(d.display, &cookie)))
			{
				continue;
			}
			const auto* raw = static_cast<const XIRawEvent*>(cookie.data);
			if (raw->deviceid == d.deviceID)
			{
				// A button event that carries no axis values still yields a sample, an empty one.
				if (not sample)
				{
					sample.emplace();
				}
				// Values come packed, in valuator order, for the valuators the mask names.
				const double* value = raw->raw_values;
				for (int v = 0; v < raw->valuators.mask_len * 8; ++v)
				{
					if (not XIMaskIsSet(raw->valuators.mask, v))
					{
						continue;
					}
					// The pointer advances for every valuator present, wanted or not. With
					// pressure on valuator 2 and the mask naming 0, 1 and 2, pressure is the third
					// value.
					const double x = *value++;
					if (v == d.pressure)
					{
						sample->pressure = x;
					}
					else if (v == d.tangentPressure)
					{
						sample->tangentPressure = x;
					}
					else if (v == d.tiltX)
					{
						sample->tiltX = x;
					}
					else if (v == d.tiltY)
					{
						sample->tiltY = x;
					}
					else if (v == d.twist)
					{
						sample->twist = x;
					}
				}
			}
			XFreeEventData(d.display, &cookie);
		}
		return sample;
	}
}
