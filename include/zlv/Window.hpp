#pragma once
// The program's window.
#include "Common.hpp"
#include "PointVector.hpp"
#include "String.hpp"
#if __has_include("Rect.hpp")
#include "Rect.hpp"
#else
namespace zlv
{
	// Until the shape types arrive: the integer rectangle's layout (x, y, w, h).
	struct Rect
	{
		int32 x = 0;
		int32 y = 0;
		int32 w = 0;
		int32 h = 0;
		[[nodiscard]] friend constexpr bool operator==(const Rect&, const Rect&) = default;
	};
}
#endif

namespace zlv
{
	enum class WindowStyle : uint8
	{
		Fixed = 0,
		Sizable = 1,
		Frameless = 2,
	};

	// The window's sizes and flags as the window component last saw them.
	struct WindowStatus
	{
		// Client size in virtual (96-DPI) pixels.
		Point virtualSize{800, 600};
		// Client size in physical pixels.
		Point frameBufferSize{800, 600};
		Point minFrameBufferSize{1, 1};
		// DPI / 96.
		double scaling = 1.0;
		// The visible frame rectangle in desktop pixels.
		Rect bounds{0, 0, 0, 0};
		WindowStyle style = WindowStyle::Fixed;
		// Border width and height around the client area.
		Point frameSize{0, 0};
		int32 titleBarHeight = 0;
		bool fullscreen = false;
		bool minimized = false;
		bool maximized = false;
		bool focused = true;
		bool sizeMove = false;
	};

	// Named boolean of the resize functions.
	struct Centering
	{
		bool value;
		constexpr explicit operator bool() const noexcept { return value; }
		static const Centering Yes;
		static const Centering No;
	};
	inline constexpr Centering Centering::Yes{true};
	inline constexpr Centering Centering::No{false};

	namespace Window
	{
		inline constexpr int32 MaxSize = 8192;

		void SetTitle(const String& title);
		[[nodiscard]] const String& GetTitle();
		[[nodiscard]] const WindowStatus& GetState();
		[[nodiscard]] WindowStyle GetStyle();
		// Top-left corner of the visible frame.
		[[nodiscard]] Point GetPos();
		void SetStyle(WindowStyle style);
		void SetPos(int32 x, int32 y);
		void SetPos(Point pos);
		void Maximize();
		void Restore();
		void Minimize();
		void SetMinimumFrameBufferSize(Point size);
		void SetFullscreen(bool fullscreen, size_t monitorIndex = 0);
		void SetToggleFullscreenEnabled(bool enabled);
		[[nodiscard]] bool IsToggleFullscreenEnabled();

		// Sizes in virtual pixels, each in [1, 8192] (else Error). False when the window refuses the size. A virtual
		// pixel is 1/96 inch: the device size is the virtual size times GetState().scaling (the screen's DPI / 96),
		// so on a 100-DPI screen Resize(800, 600) gives an 833 x 625 window. ResizeActual sizes in device pixels.
		bool ResizeVirtual(Point size, ::zlv::Centering centering = ::zlv::Centering::Yes);
		bool ResizeVirtual(int32 width, int32 height, ::zlv::Centering centering = ::zlv::Centering::Yes);
		bool Resize(Point size, ::zlv::Centering centering = ::zlv::Centering::Yes);
		bool Resize(int32 width, int32 height, ::zlv::Centering centering = ::zlv::Centering::Yes);
		// Sizes in physical pixels, each in [1, 8192] (else Error).
		bool ResizeActual(Point size, ::zlv::Centering centering = ::zlv::Centering::Yes);
		bool ResizeActual(int32 width, int32 height, ::zlv::Centering centering = ::zlv::Centering::Yes);

		// Shows the window and centres it in the current monitor's work area.
		void Centering();
	}
}
