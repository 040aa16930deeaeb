#include "script/bindings/Bindings.hpp"
#include "script/containers/ScriptGrid.hpp"

// Registers the template type Grid<T>.
namespace zlv::ScriptBinding
{
	namespace
	{
		using AngelScript::CScriptGrid;
		constexpr const char* GridName = "Grid<T>";
	}

	void BindGrid(asIScriptEngine* engine)
	{
		const Row rows[] = {
			RefType("Grid<class T>", asOBJ_GC | asOBJ_TEMPLATE),
			Behaviour(GridName, asBEHAVE_TEMPLATE_CALLBACK, "bool f(int&in, bool&out)",
			          asFUNCTIONPR(AngelScript::ScriptGrid_TemplateCallback, (asITypeInfo*, bool&), bool), asCALL_CDECL),
			Behaviour(GridName, asBEHAVE_FACTORY, "Grid<T>@ f(int&in)",
			          asFUNCTIONPR(CScriptGrid::Create, (asITypeInfo*), CScriptGrid*), asCALL_CDECL),
			Behaviour(GridName, asBEHAVE_FACTORY, "Grid<T>@ f(int&in, uint, uint)",
			          asFUNCTIONPR(CScriptGrid::Create, (asITypeInfo*, uint32, uint32), CScriptGrid*), asCALL_CDECL),
			Behaviour(GridName, asBEHAVE_FACTORY, "Grid<T>@ f(int&in, uint, uint, const T &in)",
			          asFUNCTIONPR(CScriptGrid::Create, (asITypeInfo*, uint32, uint32, const void*), CScriptGrid*),
			          asCALL_CDECL),
			Behaviour(GridName, asBEHAVE_LIST_FACTORY, "Grid<T>@ f(int&in type, int&in list) {repeat {repeat_same T}}",
			          asFUNCTIONPR(CScriptGrid::Create, (asITypeInfo*, void*), CScriptGrid*), asCALL_CDECL),
			Behaviour(GridName, asBEHAVE_ADDREF, "void f()", asMETHODPR(CScriptGrid, addRef, () const, void), asCALL_THISCALL),
			Behaviour(GridName, asBEHAVE_RELEASE, "void f()", asMETHODPR(CScriptGrid, release, () const, void), asCALL_THISCALL),
			Method(GridName, "T &opIndex(uint, uint)", asMETHODPR(CScriptGrid, opIndex, (uint32, uint32), void*),
			       asCALL_THISCALL),
			Method(GridName, "const T &opIndex(uint, uint) const",
			       asMETHODPR(CScriptGrid, opIndex, (uint32, uint32) const, const void*), asCALL_THISCALL),
			Method(GridName, "void resize(uint width, uint height)", asMETHODPR(CScriptGrid, resize, (uint32, uint32), void),
			       asCALL_THISCALL),
			Method(GridName, "uint width() const", asMETHODPR(CScriptGrid, width, () const noexcept, uint32), asCALL_THISCALL),
			Method(GridName, "uint height() const", asMETHODPR(CScriptGrid, height, () const noexcept, uint32), asCALL_THISCALL),
			Method(GridName, "void fill(const T& in)", asMETHODPR(CScriptGrid, fill, (const void*), void), asCALL_THISCALL),
			Behaviour(GridName, asBEHAVE_GETREFCOUNT, "int f()", asMETHODPR(CScriptGrid, getRefCount, (), int32),
			          asCALL_THISCALL),
			Behaviour(GridName, asBEHAVE_SETGCFLAG, "void f()", asMETHODPR(CScriptGrid, setFlag, (), void), asCALL_THISCALL),
			Behaviour(GridName, asBEHAVE_GETGCFLAG, "bool f()", asMETHODPR(CScriptGrid, getFlag, (), bool), asCALL_THISCALL),
			Behaviour(GridName, asBEHAVE_ENUMREFS, "void f(int&in)",
			          asMETHODPR(CScriptGrid, enumReferences, (asIScriptEngine*), void), asCALL_THISCALL),
			Behaviour(GridName, asBEHAVE_RELEASEREFS, "void f(int&in)",
			          asMETHODPR(CScriptGrid, releaseAllHandles, (asIScriptEngine*), void), asCALL_THISCALL),
		};
		Apply(engine, rows);
	}
}
