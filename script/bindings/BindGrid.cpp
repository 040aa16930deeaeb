/*
 * Exposes CScriptGrid to scripts as a reference-counted, garbage-collected template. Scripts
 * create grids through the factories and hold them by handle, while the collector uses the flag,
 * count and reference behaviours to find and break cycles between grids and their elements.
 */
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ClassRows.hpp"
#include "script/containers/ScriptGrid.hpp"

// Registers the template type Grid<T>.
namespace zlv::ScriptBinding
{
	void BindGrid(asIScriptEngine* engine)
	{
		using C = AngelScript::CScriptGrid;
		const ClassRows<C> grid{"Grid<T>"};
		// The type row comes first because the others attach to it. The int&in that opens each
		// factory is the hidden type information, and the spelled-out pointer types choose between
		// the overloads of Create. In the list pattern repeat_same demands rows of equal length:
		// {{1, 2}, {3, 4}} fits, {{1, 2}, {3}} does not.
		const Row rows[] = {
			RefType("Grid<class T>", asOBJ_GC | asOBJ_TEMPLATE),
			grid.templateCallback<&AngelScript::ScriptGrid_TemplateCallback>("bool f(int&in, bool&out)"),
			grid.factory<C* (*)(asITypeInfo*), &C::Create>("Grid<T>@ f(int&in)"),
			grid.factory<C* (*)(asITypeInfo*, uint32, uint32), &C::Create>("Grid<T>@ f(int&in, uint, uint)"),
			grid.factory<C* (*)(asITypeInfo*, uint32, uint32, const void*), &C::Create>("Grid<T>@ f(int&in, uint, uint, const T &in)"),
			grid.listFactory<C* (*)(asITypeInfo*, void*), &C::Create>("Grid<T>@ f(int&in type, int&in list) {repeat {repeat_same T}}"),
			grid.behaviour<void (C::*)() const, &C::addRef>(asBEHAVE_ADDREF, "void f()"),
			grid.behaviour<void (C::*)() const, &C::release>(asBEHAVE_RELEASE, "void f()"),
			grid.method<void* (C::*)(uint32, uint32), &C::opIndex>("T &opIndex(uint, uint)"),
			grid.method<const void* (C::*)(uint32, uint32) const, &C::opIndex>("const T &opIndex(uint, uint) const"),
			grid.method<void (C::*)(uint32, uint32), &C::resize>("void resize(uint width, uint height)"),
			grid.method<uint32 (C::*)() const noexcept, &C::width>("uint width() const"),
			grid.method<uint32 (C::*)() const noexcept, &C::height>("uint height() const"),
			grid.method<void (C::*)(const void*), &C::fill>("void fill(const T& in)"),
			grid.behaviour<int32 (C::*)(), &C::getRefCount>(asBEHAVE_GETREFCOUNT, "int f()"),
			grid.behaviour<void (C::*)(), &C::setFlag>(asBEHAVE_SETGCFLAG, "void f()"),
			grid.behaviour<bool (C::*)(), &C::getFlag>(asBEHAVE_GETGCFLAG, "bool f()"),
			grid.behaviour<void (C::*)(asIScriptEngine*), &C::enumReferences>(asBEHAVE_ENUMREFS, "void f(int&in)"),
			grid.behaviour<void (C::*)(asIScriptEngine*), &C::releaseAllHandles>(asBEHAVE_RELEASEREFS, "void f(int&in)"),
		};
		Apply(engine, rows);
	}
}
