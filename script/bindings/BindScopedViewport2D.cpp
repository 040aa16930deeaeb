/*
 * Binds a scope guard to AngelScript as a value type with eight constructors and a destructor.
 * Each constructor wrapper receives the script's arguments first and the address of the script's
 * memory last, and builds the engine object there with placement new. The destructor row ends the
 * object's life when the script value goes away, so every path through a wrapper must leave
 * exactly one constructed object behind.
 */
#include <cstring>
#include <new>
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ClassRows.hpp"
#include "script/containers/ScriptOptional.hpp"
#include "zlv/Graphics2D.hpp"

// ScopedViewport2D: the 2D viewport changed for as long as the script's value lives. Constructors build the engine
// value in the script's memory; there is no copy and no assignment. An all-zero value restores nothing.
namespace zlv::ScriptBinding
{
	namespace
	{
		// The saved viewport (a Rect and its flag) and whether to restore it; a frame's 4-byte steps suit it.
		static_assert(sizeof(ScopedViewport2D) == 24 && alignof(ScopedViewport2D) == 4);

		// Serves a script variable declared without arguments. The destructor row applies to that
		// value as well, so a real object is built even though no viewport was given.
		void ScopedViewport2D_DefaultConstruct(void* memory)
		{
			std::memset(memory, 0, sizeof(ScopedViewport2D));
			new (memory) ScopedViewport2D{};
		}

		void ScopedViewport2D_Construct(const Rect& rect, void* memory)
		{
			// The rectangle is wrapped so that this form and the None_t form use the same engine
			// constructor, one with a filled Optional and one with an empty one.
			new (memory) ScopedViewport2D{Optional<Rect>{rect}};
		}

		void ScopedViewport2D_Construct(const ScriptNone, void* memory)
		{
			new (memory) ScopedViewport2D{Optional<Rect>{}};
		}

		void ScopedViewport2D_Construct(const ScriptOptional& viewport, void* memory)
		{
			// The stored value may be read only after this test; an empty optional takes the
			// None_t route.
			if (viewport.hasValue())
			{
				Rect rect;
				// ScriptOptional hands out the address of its value without a type. Copying the
				// bytes into a local Rect gives an aligned object to pass on.
				std::memcpy(&rect, viewport.value(), sizeof(Rect));
				// Overload resolution on Rect picks the first wrapper above, which does the single
				// construction in `memory`.
				ScopedViewport2D_Construct(rect, memory);
			}
			else
			{
				ScopedViewport2D_Construct(ScriptNone{}, memory);
			}
		}

		void ScopedViewport2D_Construct(const int32 x, const int32 y, const int32 w, const int32 h, void* memory)
		{
			new (memory) ScopedViewport2D{x, y, w, h};
		}

		void ScopedViewport2D_Construct(const Point& pos, const int32 w, const int32 h, void* memory)
		{
			new (memory) ScopedViewport2D{pos, w, h};
		}

		void ScopedViewport2D_Construct(const int32 x, const int32 y, const Point& size, void* memory)
		{
			new (memory) ScopedViewport2D{x, y, size};
		}

		void ScopedViewport2D_Construct(const Point& pos, const Point& size, void* memory)
		{
			new (memory) ScopedViewport2D{pos, size};
		}
	}

	void BindScopedViewport2D(asIScriptEngine* engine)
	{
		const ClassRows<ScopedViewport2D> viewport{"ScopedViewport2D"};
		// The wrappers share one name, so each row states the pointer type that selects its
		// overload. The trailing void* has no counterpart in the script declaration: "void
		// f(int32, int32, const Point& in)" pairs with (int32, int32, const Point&, void*). The
		// one-argument forms are explicit, so a Rect, an Optional or none does not silently turn
		// into a viewport change.
		const Row rows[] = {
		    viewport.behaviour<&ScopedViewport2D_DefaultConstruct>(asBEHAVE_CONSTRUCT, "void f()"),
		    viewport.behaviour<void (*)(const ScriptOptional&, void*), &ScopedViewport2D_Construct>(asBEHAVE_CONSTRUCT, "void f(const Optional<Rect>& in) explicit"),
		    viewport.behaviour<void (*)(const Rect&, void*), &ScopedViewport2D_Construct>(asBEHAVE_CONSTRUCT, "void f(const Rect& in) explicit"),
		    viewport.behaviour<void (*)(ScriptNone, void*), &ScopedViewport2D_Construct>(asBEHAVE_CONSTRUCT, "void f(None_t) explicit"),
		    viewport.behaviour<void (*)(int32, int32, int32, int32, void*), &ScopedViewport2D_Construct>(asBEHAVE_CONSTRUCT, "void f(int32, int32, int32, int32)"),
		    viewport.behaviour<void (*)(const Point&, int32, int32, void*), &ScopedViewport2D_Construct>(asBEHAVE_CONSTRUCT, "void f(const Point& in, int32, int32)"),
		    viewport.behaviour<void (*)(int32, int32, const Point&, void*), &ScopedViewport2D_Construct>(asBEHAVE_CONSTRUCT, "void f(int32, int32, const Point& in)"),
		    viewport.behaviour<void (*)(const Point&, const Point&, void*), &ScopedViewport2D_Construct>(asBEHAVE_CONSTRUCT, "void f(const Point& in, const Point& in)"),
		    viewport.destructor("void f()"),
		};
		Apply(engine, rows);
	}
}
