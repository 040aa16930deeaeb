/*
 * Makes one C++ array class available to scripts as a garbage-collected template type. BindArray
 * builds a table of rows, each pairing a script declaration with the C++ member that answers it,
 * and hands the whole table to Apply. The type row comes first because the later rows need
 * Array<T> to exist, and the funcdef less stands before the sort overload that takes it. Since one
 * class serves different element types, elements cross the boundary as untyped addresses: const
 * void* for an input, void* for a result the script may change.
 */
#include "script/bindings/Bindings.hpp"
#include "script/bindings/ClassRows.hpp"
#include "script/containers/ScriptArray.hpp"

// Registers the template type Array<T> and its funcdef less.
namespace zlv::ScriptBinding
{
	// Script declarations that mention an Array can be parsed only after this has run. The cleanup
	// callback is filed under ScriptArrayCacheKey and is called for user data stored with that
	// key, so the array class has to keep its cache under the same one.
	void BindArray(asIScriptEngine* engine)
	{
		// An array type's comparison-method cache goes with the type.
		engine->SetTypeInfoUserDataCleanupCallback(AngelScript::ScriptArray_CleanCache, AngelScript::ScriptArrayCacheKey);

		using C = AngelScript::CScriptArray;
		// Rows made through this helper belong to Array<T>. The type row alone is written as
		// Array<class T>, the form that tells the engine T is a template parameter.
		const ClassRows<C> array{"Array<T>"};
		// Overloaded members need their signature spelt out, or the address of Create, opIndex or
		// insert would be ambiguous. The first int&in of a factory carries the instance's
		// asITypeInfo*, which scripts never write: Array<int> a(3) reaches Create(type, 3). count,
		// isEmpty and insertAt are second names for size, empty and insert. In the last sort row
		// uint(-1) is 4294967295, so sort(f) arrives as sort(f, 0, 4294967295).
		const Row rows[] = {
			RefType("Array<class T>", asOBJ_GC | asOBJ_TEMPLATE),
			array.templateCallback<&AngelScript::ScriptArray_TemplateCallback>("bool f(int&in, bool&out)"),
			array.factory<C* (*)(asITypeInfo*), &C::Create>("Array<T>@ f(int&in)"),
			array.factory<C* (*)(asITypeInfo*, uint32), &C::Create>("Array<T>@ f(int&in, uint length) explicit"),
			array.factory<C* (*)(asITypeInfo*, uint32, const void*), &C::Create>("Array<T>@ f(int&in, uint length, const T &in value)"),
			array.listFactory<C* (*)(asITypeInfo*, void*), &C::Create>("Array<T>@ f(int&in type, int&in list) {repeat T}"),
			array.behaviour<void (C::*)() const, &C::addRef>(asBEHAVE_ADDREF, "void f()"),
			array.behaviour<void (C::*)() const, &C::release>(asBEHAVE_RELEASE, "void f()"),
			array.method<C& (C::*)(const C&), &C::opAssign>("Array<T> &opAssign(const Array<T>&in)"),
			array.method<void* (C::*)(uint32), &C::opIndex>("T &opIndex(uint index)"),
			array.method<const void* (C::*)(uint32) const, &C::opIndex>("const T &opIndex(uint index) const"),
			array.method<C& (C::*)(const void*), &C::opShl>("Array<T> &opShl(const T&in)"),
			array.method<void* (C::*)(), &C::choice>("T& choice()"),
			array.method<const void* (C::*)() const, &C::choice>("const T& choice() const"),
			array.method<void* (C::*)(), &C::front>("T &front()"),
			array.method<const void* (C::*)() const, &C::front>("const T &front() const"),
			array.method<void* (C::*)(), &C::back>("T &back()"),
			array.method<const void* (C::*)() const, &C::back>("const T &back() const"),
			array.method<uint32 (C::*)() const noexcept, &C::size>("uint size() const"),
			array.method<bool (C::*)() const noexcept, &C::empty>("bool empty() const"),
			array.method<bool (C::*)() const noexcept, &C::empty>("bool isEmpty() const"),
			array.method<void (C::*)(uint32), &C::reserve>("void reserve(uint length)"),
			array.method<void (C::*)(uint32), &C::resize>("void resize(uint length)"),
			array.method<void (C::*)(const void*), &C::push_front>("void push_front(const T&in)"),
			array.method<void (C::*)(const void*), &C::push_back>("void push_back(const T&in)"),
			array.method<void (C::*)(), &C::pop_front>("void pop_front()"),
			array.method<void (C::*)(), &C::pop_back>("void pop_back()"),
			array.method<void (C::*)(), &C::clear>("void clear()"),
			array.method<void (C::*)(uint32, const void*), &C::insert>("void insert(uint index, const T&in value)"),
			array.method<void (C::*)(uint32, const C&), &C::insert>("void insert(uint index, const Array<T>& arr)"),
			array.method<void (C::*)(uint32, const void*), &C::insert>("void insertAt(uint index, const T&in value)"),
			array.method<void (C::*)(uint32, const C&), &C::insert>("void insertAt(uint index, const Array<T>& arr)"),
			array.method<void (C::*)(uint32), &C::removeAt>("void removeAt(uint index)"),
			array.method<uint32 (C::*)() const noexcept, &C::size>("uint count() const"),
			array.method<void (C::*)(), &C::sort>("void sort()"),
			array.method<void (C::*)(), &C::sortAsc>("void sortAsc()"),
			array.method<void (C::*)(uint32, uint32), &C::sortAsc>("void sortAsc(uint startAt, uint count)"),
			array.method<void (C::*)(), &C::sortDesc>("void sortDesc()"),
			array.method<void (C::*)(uint32, uint32), &C::sortDesc>("void sortDesc(uint startAt, uint count)"),
			array.method<void (C::*)(), &C::reverse>("void reverse()"),
			array.method<int32 (C::*)(const void*) const, &C::find>("int find(const T&in if_handle_then_const value) const"),
			array.method<int32 (C::*)(uint32, const void*) const, &C::find>("int find(uint startAt, const T&in if_handle_then_const value) const"),
			array.method<int32 (C::*)(const void*) const, &C::findByRef>("int findByRef(const T&in if_handle_then_const value) const"),
			array.method<int32 (C::*)(uint32, const void*) const, &C::findByRef>("int findByRef(uint startAt, const T&in if_handle_then_const value) const"),
			array.method<bool (C::*)(const C&) const, &C::opEquals>("bool opEquals(const Array<T>&in) const"),
			Funcdef("bool Array<T>::less(const T&in if_handle_then_const a, const T&in if_handle_then_const b)"),
			array.method<void (C::*)(asIScriptFunction*, uint32, uint32), &C::sort>("void sort(const less &in, uint startAt = 0, uint count = uint(-1))"),
			array.behaviour<int32 (C::*)(), &C::getRefCount>(asBEHAVE_GETREFCOUNT, "int f()"),
			array.behaviour<void (C::*)(), &C::setFlag>(asBEHAVE_SETGCFLAG, "void f()"),
			array.behaviour<bool (C::*)(), &C::getFlag>(asBEHAVE_GETGCFLAG, "bool f()"),
			array.behaviour<void (C::*)(asIScriptEngine*), &C::enumReferences>(asBEHAVE_ENUMREFS, "void f(int&in)"),
			array.behaviour<void (C::*)(asIScriptEngine*), &C::releaseAllHandles>(asBEHAVE_RELEASEREFS, "void f(int&in)"),
		};
		// The asOBJ_GC flag obliges the table to hold the five collector behaviours at its end
		// (count, set flag, get flag, enumerate, release); without one of them the engine rejects
		// the configuration.
		Apply(engine, rows);
	}
}
