/*
 * Registers the script side of window control in three groups: the style enum, the Window
 * functions and the monitor query. Many rows bind the engine's functions directly. Wrappers stand
 * in where script and engine arguments differ, turning integers into enum values and plain bools
 * into the engine's yes/no type. The groups meet in their declarations: SetStyle names the enum,
 * and a default argument of SetFullscreen calls the monitor query.
 */
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ClassRows.hpp"
#include "script/bindings/EnumArguments.hpp"
#include "script/bindings/ScriptTypes.hpp"
#include "zlv/Monitor.hpp"
#include "zlv/Window.hpp"

// The main window (title, style, position, the three resize forms, fullscreen) and the index of the monitor that
// holds it, which is also the default monitor of Window::SetFullscreen. A size outside [1, 8192] reaches the script
// as the engine's own error text.
namespace zlv::ScriptBinding
{
	namespace ScriptWindow
	{
		// Registered by address, so it must keep static storage: scripts read this very object.
		constexpr Point DefaultClientSize{800, 600};

		// The style comes in as a plain integer because a script can cast any number to an enum.
		// It is tested against Frameless first, and a value that fails never reaches the engine,
		// leaving the window's style as it was.
		void SetStyle(const int32 style)
		{
			if (EnumArgumentFits(style, WindowStyle::Frameless, "Window::SetStyle()", "WindowStyle"))
			{
				Window::SetStyle(static_cast<WindowStyle>(style));
			}
		}

		// Returns the same int32 form that SetStyle takes, so a script can save a style and hand
		// it back later.
		int32 GetStyle()
		{
			return static_cast<int32>(Window::GetStyle());
		}

		// A String in a script frame may sit at a 4-byte boundary: the window gets an aligned copy.
		void SetTitle(const String& title)
		{
			Window::SetTitle(String{title});
		}

		// Scripts pass the position by reference; the engine takes it by value.
		void SetPos(const Point& pos)
		{
			Window::SetPos(pos);
		}

		// Resize and ResizeVirtual are one operation.
		bool Resize(const Point size, const bool centering)
		{
			// The script's Centering::Yes is only a bool, so it is wrapped here in the engine's
			// own type; the engine's bool result is passed back unchanged.
			return Window::ResizeVirtual(size, Centering{centering});
		}

		bool Resize(const int32 width, const int32 height, const bool centering)
		{
			return Window::ResizeVirtual(width, height, Centering{centering});
		}

		// Calls a different engine function from Resize, so the two wrappers cannot be merged.
		bool ResizeActual(const Point size, const bool centering)
		{
			return Window::ResizeActual(size, Centering{centering});
		}

		bool ResizeActual(const int32 width, const int32 height, const bool centering)
		{
			return Window::ResizeActual(width, height, Centering{centering});
		}
	}

	// SetStyle uses Frameless as its bound, so a change to these enumerators has to be checked
	// there too.
	void BindWindowStyle(asIScriptEngine* engine)
	{
		constexpr const char* T = "WindowStyle";
		const Row rows[] = {
		    EnumValue(T, "Fixed", WindowStyle::Fixed),
		    EnumValue(T, "Sizable", WindowStyle::Sizable),
		    EnumValue(T, "Frameless", WindowStyle::Frameless),
		};
		Apply(engine, rows);
	}

	void BindWindow(asIScriptEngine* engine)
	{
		using namespace ScriptWindow;

		// Resize and ResizeVirtual share one pair of wrappers, giving four rows. Overloaded
		// functions spell out their pointer type, since the name alone would not pick one. Default
		// arguments are script expressions that AngelScript compiles where a call omits them, so
		// the monitor query may be registered after this table but must exist before such a script
		// is compiled.
		const Row rows[] = {
		    Namespace("Window"),
		    GlobalProperty("const Point DefaultClientSize", &ScriptWindow::DefaultClientSize),
		    Function<&ScriptWindow::SetTitle>("void SetTitle(const String& in)"),
		    Function<&Window::GetTitle>("const String& GetTitle()"),
		    Function<&ScriptWindow::SetStyle>("void SetStyle(WindowStyle)"),
		    Function<&ScriptWindow::GetStyle>("WindowStyle GetStyle()"),
		    Function<&ScriptWindow::SetPos>("void SetPos(const Point& in)"),
		    Function<void (*)(int32, int32), &Window::SetPos>("void SetPos(int32, int32)"),
		    Function<&Window::GetPos>("Point GetPos()"),
		    Function<&Window::Centering>("void Centering()"),
		    Function<&Window::Maximize>("void Maximize()"),
		    Function<&Window::Restore>("void Restore()"),
		    Function<&Window::Minimize>("void Minimize()"),
		    Function<bool (*)(Point, bool), &ScriptWindow::Resize>(
		        "bool Resize(Point, bool centering = Centering::Yes)"),
		    Function<bool (*)(int32, int32, bool), &ScriptWindow::Resize>(
		        "bool Resize(int32, int32, bool centering = Centering::Yes)"),
		    Function<bool (*)(Point, bool), &ScriptWindow::Resize>(
		        "bool ResizeVirtual(Point, bool centering = Centering::Yes)"),
		    Function<bool (*)(int32, int32, bool), &ScriptWindow::Resize>(
		        "bool ResizeVirtual(int32, int32, bool centering = Centering::Yes)"),
		    Function<bool (*)(Point, bool), &ScriptWindow::ResizeActual>(
		        "bool ResizeActual(Point, bool centering = Centering::Yes)"),
		    Function<bool (*)(int32, int32, bool), &ScriptWindow::ResizeActual>(
		        "bool ResizeActual(int32, int32, bool centering = Centering::Yes)"),
		    Function<&Window::SetMinimumFrameBufferSize>("void SetMinimumFrameBufferSize(Point)"),
		    Function<&Window::SetFullscreen>(
		        "void SetFullscreen(bool, size_t monitorIndex = System::GetCurrentMonitorIndex())"),
		    Function<&Window::SetToggleFullscreenEnabled>("void SetToggleFullscreenEnabled(bool enabled)"),
		    Function<&Window::IsToggleFullscreenEnabled>("bool IsToggleFullscreenEnabled()"),
		    Namespace(""),
		};
		static_assert(std::size(rows) == 1 + 21 + 2, "one constant, twenty-one functions, two namespace switches");
		Apply(engine, rows);
	}

	// A group of its own that reopens namespace System; without it, a script calling SetFullscreen
	// with only the bool would not compile.
	void BindMonitor(asIScriptEngine* engine)
	{
		const Row rows[] = {
		    Namespace("System"),
		    Function<&System::GetCurrentMonitorIndex>("size_t GetCurrentMonitorIndex()"),
		    Namespace(""),
		};
		Apply(engine, rows);
	}
}
