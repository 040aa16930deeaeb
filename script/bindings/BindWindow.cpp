#include "script/bindings/Bindings.hpp"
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
		constexpr Point DefaultClientSize{800, 600};

		void SetStyle(const int32 style)
		{
			if (EnumArgumentFits(style, WindowStyle::Frameless, "Window::SetStyle()", "WindowStyle"))
			{
				Window::SetStyle(static_cast<WindowStyle>(style));
			}
		}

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
			return Window::ResizeVirtual(size, Centering{centering});
		}

		bool Resize(const int32 width, const int32 height, const bool centering)
		{
			return Window::ResizeVirtual(width, height, Centering{centering});
		}

		bool ResizeActual(const Point size, const bool centering)
		{
			return Window::ResizeActual(size, Centering{centering});
		}

		bool ResizeActual(const int32 width, const int32 height, const bool centering)
		{
			return Window::ResizeActual(width, height, Centering{centering});
		}
	}

	void BindWindowStyle(asIScriptEngine* engine)
	{
		constexpr const char* T = "WindowStyle";
		const Row rows[] = {
		    EnumValue(T, "Fixed", static_cast<int32>(WindowStyle::Fixed)),
		    EnumValue(T, "Sizable", static_cast<int32>(WindowStyle::Sizable)),
		    EnumValue(T, "Frameless", static_cast<int32>(WindowStyle::Frameless)),
		};
		Apply(engine, rows);
	}

	void BindWindow(asIScriptEngine* engine)
	{
		using namespace ScriptWindow;

		const Row rows[] = {
		    Namespace("Window"),
		    GlobalProperty("const Point DefaultClientSize", &ScriptWindow::DefaultClientSize),
		    GlobalFunction("void SetTitle(const String& in)", asFUNCTIONPR(ScriptWindow::SetTitle, (const String&), void)),
		    GlobalFunction("const String& GetTitle()", asFUNCTIONPR(Window::GetTitle, (), const String&)),
		    GlobalFunction("void SetStyle(WindowStyle)", asFUNCTIONPR(ScriptWindow::SetStyle, (int32), void)),
		    GlobalFunction("WindowStyle GetStyle()", asFUNCTIONPR(ScriptWindow::GetStyle, (), int32)),
		    GlobalFunction("void SetPos(const Point& in)", asFUNCTIONPR(ScriptWindow::SetPos, (const Point&), void)),
		    GlobalFunction("void SetPos(int32, int32)", asFUNCTIONPR(Window::SetPos, (int32, int32), void)),
		    GlobalFunction("Point GetPos()", asFUNCTIONPR(Window::GetPos, (), Point)),
		    GlobalFunction("void Centering()", asFUNCTIONPR(Window::Centering, (), void)),
		    GlobalFunction("void Maximize()", asFUNCTIONPR(Window::Maximize, (), void)),
		    GlobalFunction("void Restore()", asFUNCTIONPR(Window::Restore, (), void)),
		    GlobalFunction("void Minimize()", asFUNCTIONPR(Window::Minimize, (), void)),
		    GlobalFunction("bool Resize(Point, bool centering = Centering::Yes)",
		                   asFUNCTIONPR(ScriptWindow::Resize, (Point, bool), bool)),
		    GlobalFunction("bool Resize(int32, int32, bool centering = Centering::Yes)",
		                   asFUNCTIONPR(ScriptWindow::Resize, (int32, int32, bool), bool)),
		    GlobalFunction("bool ResizeVirtual(Point, bool centering = Centering::Yes)",
		                   asFUNCTIONPR(ScriptWindow::Resize, (Point, bool), bool)),
		    GlobalFunction("bool ResizeVirtual(int32, int32, bool centering = Centering::Yes)",
		                   asFUNCTIONPR(ScriptWindow::Resize, (int32, int32, bool), bool)),
		    GlobalFunction("bool ResizeActual(Point, bool centering = Centering::Yes)",
		                   asFUNCTIONPR(ScriptWindow::ResizeActual, (Point, bool), bool)),
		    GlobalFunction("bool ResizeActual(int32, int32, bool centering = Centering::Yes)",
		                   asFUNCTIONPR(ScriptWindow::ResizeActual, (int32, int32, bool), bool)),
		    GlobalFunction("void SetMinimumFrameBufferSize(Point)",
		                   asFUNCTIONPR(Window::SetMinimumFrameBufferSize, (Point), void)),
		    GlobalFunction("void SetFullscreen(bool, size_t monitorIndex = System::GetCurrentMonitorIndex())",
		                   asFUNCTIONPR(Window::SetFullscreen, (bool, size_t), void)),
		    GlobalFunction("void SetToggleFullscreenEnabled(bool enabled)",
		                   asFUNCTIONPR(Window::SetToggleFullscreenEnabled, (bool), void)),
		    GlobalFunction("bool IsToggleFullscreenEnabled()", asFUNCTIONPR(Window::IsToggleFullscreenEnabled, (), bool)),
		    Namespace(""),
		};
		static_assert(std::size(rows) == 1 + 21 + 2, "one constant, twenty-one functions, two namespace switches");
		Apply(engine, rows);
	}

	void BindMonitor(asIScriptEngine* engine)
	{
		const Row rows[] = {
		    Namespace("System"),
		    GlobalFunction("size_t GetCurrentMonitorIndex()", asFUNCTIONPR(System::GetCurrentMonitorIndex, (), size_t)),
		    Namespace(""),
		};
		Apply(engine, rows);
	}
}
