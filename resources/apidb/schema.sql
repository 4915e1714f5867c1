-- The tables of the scripting help database (hbapi.dat) that the object model browser reads.
-- Yes/No columns hold -1 (Yes) and 0 (No), as a Jet database stores them; texts compare and sort
-- without regard to letter case, as Jet's do.

CREATE TABLE Library (
    LibraryID   INTEGER PRIMARY KEY,
    LibraryName TEXT COLLATE NOCASE NOT NULL,
    Description TEXT
);

CREATE TABLE TYPEDEF (
    TYPEDEFID   INTEGER PRIMARY KEY,
    NAME        TEXT COLLATE NOCASE NOT NULL,
    LIBRARYID   INTEGER NOT NULL REFERENCES Library,
    ENUMID      INTEGER,            -- set: the type is this enumeration
    INTERFACEID INTEGER             -- set: the type is this interface
);

CREATE TABLE INTERFACE (
    INTERFACEID  INTEGER PRIMARY KEY,
    PARENTTYPEID INTEGER NOT NULL REFERENCES TYPEDEF,
    Description  TEXT
);

CREATE TABLE COCLASS (
    COCLASSID   INTEGER PRIMARY KEY,  -- the INTERFACEID of the class's interface
    NAME        TEXT COLLATE NOCASE NOT NULL,
    HIDDEN      INTEGER NOT NULL DEFAULT 0,
    Description TEXT
);

CREATE TABLE METHOD (
    METHODID         INTEGER PRIMARY KEY,
    INTERFACEID      INTEGER NOT NULL REFERENCES INTERFACE,
    METHODNAME       TEXT COLLATE NOCASE NOT NULL,
    METHODTYPE       TEXT COLLATE NOCASE NOT NULL,   -- property, function, procedure, statement
    PROPERTYACCESS   TEXT COLLATE NOCASE,            -- readonly, readwrite, writeonly
    RETURNTYPEID     INTEGER NOT NULL REFERENCES TYPEDEF,
    HIDDEN           INTEGER NOT NULL DEFAULT 0,
    DESCRIPTION      TEXT,
    DESCRIPTIONSHORT TEXT
);

CREATE TABLE METHODPARAM (
    METHODPARAMID INTEGER PRIMARY KEY,
    METHODID      INTEGER NOT NULL REFERENCES METHOD,
    PARAMNAME     TEXT COLLATE NOCASE NOT NULL,
    PARAMTYPEID   INTEGER NOT NULL REFERENCES TYPEDEF,
    PARAMIN       INTEGER NOT NULL,
    PARAMOUT      INTEGER NOT NULL,
    PARAMOPTIONAL INTEGER NOT NULL,
    DEFAULTVALUE  TEXT,
    DESCRIPTION   TEXT,
    PARAMORDER    INTEGER NOT NULL
);

CREATE TABLE ENUMVALUE (
    ENUMID    INTEGER NOT NULL,
    VALUETEXT TEXT COLLATE NOCASE NOT NULL,
    VALUENUM  INTEGER NOT NULL
);

CREATE TABLE Enum (
    EnumID      INTEGER PRIMARY KEY,
    Description TEXT
);

CREATE INDEX TYPEDEF_INTERFACE ON TYPEDEF (INTERFACEID);
CREATE INDEX TYPEDEF_ENUM ON TYPEDEF (ENUMID);
CREATE INDEX TYPEDEF_LIBRARY ON TYPEDEF (LIBRARYID);
CREATE INDEX METHOD_INTERFACE ON METHOD (INTERFACEID);
CREATE INDEX METHOD_RETURNTYPE ON METHOD (RETURNTYPEID);
CREATE INDEX METHODPARAM_METHOD ON METHODPARAM (METHODID);
CREATE INDEX METHODPARAM_TYPE ON METHODPARAM (PARAMTYPEID);
CREATE INDEX ENUMVALUE_ENUM ON ENUMVALUE (ENUMID);

-- The documentation is written against these staging tables, which name things instead of
-- numbering them; assemble.sql turns them into the tables above and drops them.
CREATE TEMP TABLE s_library (name TEXT, description TEXT);
CREATE TEMP TABLE s_type (library TEXT, name TEXT);                 -- plain types
CREATE TEMP TABLE s_interface (library TEXT, name TEXT, parent TEXT, description TEXT);
CREATE TEMP TABLE s_class (interface TEXT, name TEXT, hidden INTEGER, description TEXT);
CREATE TEMP TABLE s_enum (library TEXT, name TEXT, description TEXT);
CREATE TEMP TABLE s_const (enum TEXT, name TEXT, value INTEGER);
-- kind: property, function, procedure or statement; access for properties
CREATE TEMP TABLE s_member (interface TEXT, name TEXT, kind TEXT, access TEXT, type TEXT,
                            hidden INTEGER, short TEXT, description TEXT);
-- mode: in, var (in and out) or out; parameters in the order given
CREATE TEMP TABLE s_param (interface TEXT, member TEXT, name TEXT, type TEXT, mode TEXT,
                           optional INTEGER, deflt TEXT, description TEXT);
