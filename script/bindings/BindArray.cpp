#include "script/bindings/Bindings.hpp"
#include "script/containers/ScriptArray.hpp"

// Registers the template type Array<T> and its funcdef less.
namespace zlv::ScriptBinding
{
	namespace
	{
		using AngelScript::CScriptArray;
		constexpr const char* ArrayName = "Array<T>";
	}

	void BindArray(asIScriptEngine* engine)
	{
		// An array type's comparison-method cache goes with the type.
		engine->SetTypeInfoUserDataCleanupCallback(AngelScript::ScriptArray_CleanCache, AngelScript::ScriptArrayCacheKey);

		const Row rows[] = {
			RefType("Array<class T>", asOBJ_GC | asOBJ_TEMPLATE),
			Behaviour(ArrayName, asBEHAVE_TEMPLATE_CALLBACK, "bool f(int&in, bool&out)",
			          asFUNCTIONPR(AngelScript::ScriptArray_TemplateCallback, (asITypeInfo*, bool&), bool), asCALL_CDECL),
			Behaviour(ArrayName, asBEHAVE_FACTORY, "Array<T>@ f(int&in)",
			          asFUNCTIONPR(CScriptArray::Create, (asITypeInfo*), CScriptArray*), asCALL_CDECL),
			Behaviour(ArrayName, asBEHAVE_FACTORY, "Array<T>@ f(int&in, uint length) explicit",
			          asFUNCTIONPR(CScriptArray::Create, (asITypeInfo*, uint32), CScriptArray*), asCALL_CDECL),
			Behaviour(ArrayName, asBEHAVE_FACTORY, "Array<T>@ f(int&in, uint length, const T &in value)",
			          asFUNCTIONPR(CScriptArray::Create, (asITypeInfo*, uint32, const void*), CScriptArray*), asCALL_CDECL),
			Behaviour(ArrayName, asBEHAVE_LIST_FACTORY, "Array<T>@ f(int&in type, int&in list) {repeat T}",
			          asFUNCTIONPR(CScriptArray::Create, (asITypeInfo*, void*), CScriptArray*), asCALL_CDECL),
			Behaviour(ArrayName, asBEHAVE_ADDREF, "void f()", asMETHODPR(CScriptArray, addRef, () const, void), asCALL_THISCALL),
			Behaviour(ArrayName, asBEHAVE_RELEASE, "void f()", asMETHODPR(CScriptArray, release, () const, void), asCALL_THISCALL),
			Method(ArrayName, "Array<T> &opAssign(const Array<T>&in)",
			       asMETHODPR(CScriptArray, opAssign, (const CScriptArray&), CScriptArray&), asCALL_THISCALL),
			Method(ArrayName, "T &opIndex(uint index)", asMETHODPR(CScriptArray, opIndex, (uint32), void*), asCALL_THISCALL),
			Method(ArrayName, "const T &opIndex(uint index) const",
			       asMETHODPR(CScriptArray, opIndex, (uint32) const, const void*), asCALL_THISCALL),
			Method(ArrayName, "Array<T> &opShl(const T&in)", asMETHODPR(CScriptArray, opShl, (const void*), CScriptArray&),
			       asCALL_THISCALL),
			Method(ArrayName, "T& choice()", asMETHODPR(CScriptArray, choice, (), void*), asCALL_THISCALL),
			Method(ArrayName, "const T& choice() const", asMETHODPR(CScriptArray, choice, () const, const void*), asCALL_THISCALL),
			Method(ArrayName, "T &front()", asMETHODPR(CScriptArray, front, (), void*), asCALL_THISCALL),
			Method(ArrayName, "const T &front() const", asMETHODPR(CScriptArray, front, () const, const void*), asCALL_THISCALL),
			Method(ArrayName, "T &back()", asMETHODPR(CScriptArray, back, (), void*), asCALL_THISCALL),
			Method(ArrayName, "const T &back() const", asMETHODPR(CScriptArray, back, () const, const void*), asCALL_THISCALL),
			Method(ArrayName, "uint size() const", asMETHODPR(CScriptArray, size, () const noexcept, uint32), asCALL_THISCALL),
			Method(ArrayName, "bool empty() const", asMETHODPR(CScriptArray, empty, () const noexcept, bool), asCALL_THISCALL),
			Method(ArrayName, "bool isEmpty() const", asMETHODPR(CScriptArray, empty, () const noexcept, bool), asCALL_THISCALL),
			Method(ArrayName, "void reserve(uint length)", asMETHODPR(CScriptArray, reserve, (uint32), void), asCALL_THISCALL),
			Method(ArrayName, "void resize(uint length)", asMETHODPR(CScriptArray, resize, (uint32), void), asCALL_THISCALL),
			Method(ArrayName, "void push_front(const T&in)", asMETHODPR(CScriptArray, push_front, (const void*), void),
			       asCALL_THISCALL),
			Method(ArrayName, "void push_back(const T&in)", asMETHODPR(CScriptArray, push_back, (const void*), void),
			       asCALL_THISCALL),
			Method(ArrayName, "void pop_front()", asMETHODPR(CScriptArray, pop_front, (), void), asCALL_THISCALL),
			Method(ArrayName, "void pop_back()", asMETHODPR(CScriptArray, pop_back, (), void), asCALL_THISCALL),
			Method(ArrayName, "void clear()", asMETHODPR(CScriptArray, clear, (), void), asCALL_THISCALL),
			Method(ArrayName, "void insert(uint index, const T&in value)",
			       asMETHODPR(CScriptArray, insert, (uint32, const void*), void), asCALL_THISCALL),
			Method(ArrayName, "void insert(uint index, const Array<T>& arr)",
			       asMETHODPR(CScriptArray, insert, (uint32, const CScriptArray&), void), asCALL_THISCALL),
			Method(ArrayName, "void insertAt(uint index, const T&in value)",
			       asMETHODPR(CScriptArray, insert, (uint32, const void*), void), asCALL_THISCALL),
			Method(ArrayName, "void insertAt(uint index, const Array<T>& arr)",
			       asMETHODPR(CScriptArray, insert, (uint32, const CScriptArray&), void), asCALL_THISCALL),
			Method(ArrayName, "void removeAt(uint index)", asMETHODPR(CScriptArray, removeAt, (uint32), void), asCALL_THISCALL),
			Method(ArrayName, "uint count() const", asMETHODPR(CScriptArray, size, () const noexcept, uint32), asCALL_THISCALL),
			Method(ArrayName, "void sort()", asMETHODPR(CScriptArray, sort, (), void), asCALL_THISCALL),
			Method(ArrayName, "void sortAsc()", asMETHODPR(CScriptArray, sortAsc, (), void), asCALL_THISCALL),
			Method(ArrayName, "void sortAsc(uint startAt, uint count)", asMETHODPR(CScriptArray, sortAsc, (uint32, uint32), void),
			       asCALL_THISCALL),
			Method(ArrayName, "void sortDesc()", asMETHODPR(CScriptArray, sortDesc, (), void), asCALL_THISCALL),
			Method(ArrayName, "void sortDesc(uint startAt, uint count)",
			       asMETHODPR(CScriptArray, sortDesc, (uint32, uint32), void), asCALL_THISCALL),
			Method(ArrayName, "void reverse()", asMETHODPR(CScriptArray, reverse, (), void), asCALL_THISCALL),
			Method(ArrayName, "int find(const T&in if_handle_then_const value) const",
			       asMETHODPR(CScriptArray, find, (const void*) const, int32), asCALL_THISCALL),
			Method(ArrayName, "int find(uint startAt, const T&in if_handle_then_const value) const",
			       asMETHODPR(CScriptArray, find, (uint32, const void*) const, int32), asCALL_THISCALL),
			Method(ArrayName, "int findByRef(const T&in if_handle_then_const value) const",
			       asMETHODPR(CScriptArray, findByRef, (const void*) const, int32), asCALL_THISCALL),
			Method(ArrayName, "int findByRef(uint startAt, const T&in if_handle_then_const value) const",
			       asMETHODPR(CScriptArray, findByRef, (uint32, const void*) const, int32), asCALL_THISCALL),
			Method(ArrayName, "bool opEquals(const Array<T>&in) const",
			       asMETHODPR(CScriptArray, opEquals, (const CScriptArray&) const, bool), asCALL_THISCALL),
			Funcdef("bool Array<T>::less(const T&in if_handle_then_const a, const T&in if_handle_then_const b)"),
			Method(ArrayName, "void sort(const less &in, uint startAt = 0, uint count = uint(-1))",
			       asMETHODPR(CScriptArray, sort, (asIScriptFunction*, uint32, uint32), void), asCALL_THISCALL),
			Behaviour(ArrayName, asBEHAVE_GETREFCOUNT, "int f()", asMETHODPR(CScriptArray, getRefCount, (), int32),
			          asCALL_THISCALL),
			Behaviour(ArrayName, asBEHAVE_SETGCFLAG, "void f()", asMETHODPR(CScriptArray, setFlag, (), void), asCALL_THISCALL),
			Behaviour(ArrayName, asBEHAVE_GETGCFLAG, "bool f()", asMETHODPR(CScriptArray, getFlag, (), bool), asCALL_THISCALL),
			Behaviour(ArrayName, asBEHAVE_ENUMREFS, "void f(int&in)",
			          asMETHODPR(CScriptArray, enumReferences, (asIScriptEngine*), void), asCALL_THISCALL),
			Behaviour(ArrayName, asBEHAVE_RELEASEREFS, "void f(int&in)",
			          asMETHODPR(CScriptArray, releaseAllHandles, (asIScriptEngine*), void), asCALL_THISCALL),
		};
		Apply(engine, rows);
	}
}
