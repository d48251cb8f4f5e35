// The members of a record that a template defines: libclang visits those of its template, not of
// an instantiation, whose member types only clang_Type_visitFields gives.
#pragma once

#include <clang-c/Index.h>

#include <map>
#include <string>

namespace checker {

// The declaration whose children are a record's members: its own, or, for an instantiation of a
// template, the template's.
CXCursor membersOf(CXCursor record);

// A specialization of a template that nothing has instantiated, so that it has no members yet.
bool isUninstantiated(CXCursor record);

// The types of an instantiation's fields, by name, as its template arguments make them, those of
// `named`, the type that names it; empty for a record that is its own template's members.
std::map<std::string, CXType> instantiatedFieldTypes(CXCursor record, CXType named);

}  // namespace checker
