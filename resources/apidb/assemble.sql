-- Numbers what the staging tables name and fills the browser's tables from them. Names match
-- exactly (the tables compare texts without regard to case, but Void and VOID may be two types).

INSERT INTO Library (LibraryID, LibraryName, Description)
    SELECT rowid, name, description FROM s_library;

INSERT INTO TYPEDEF (NAME, LIBRARYID)
    SELECT t.name, l.LibraryID FROM s_type t JOIN Library l ON l.LibraryName = t.library COLLATE BINARY;
INSERT INTO TYPEDEF (NAME, LIBRARYID, INTERFACEID)
    SELECT i.name, l.LibraryID, i.rowid FROM s_interface i JOIN Library l ON l.LibraryName = i.library COLLATE BINARY;
INSERT INTO TYPEDEF (NAME, LIBRARYID, ENUMID)
    SELECT e.name, l.LibraryID, e.rowid FROM s_enum e JOIN Library l ON l.LibraryName = e.library COLLATE BINARY;

INSERT INTO INTERFACE (INTERFACEID, PARENTTYPEID, Description)
    SELECT i.rowid, t.TYPEDEFID, i.description FROM s_interface i JOIN TYPEDEF t ON t.NAME = i.parent COLLATE BINARY;

INSERT INTO COCLASS (COCLASSID, NAME, HIDDEN, Description)
    SELECT t.INTERFACEID, c.name, -c.hidden, c.description
    FROM s_class c JOIN TYPEDEF t ON t.NAME = c.interface COLLATE BINARY AND t.INTERFACEID IS NOT NULL;

INSERT INTO Enum (EnumID, Description) SELECT rowid, description FROM s_enum;
INSERT INTO ENUMVALUE (ENUMID, VALUETEXT, VALUENUM)
    SELECT t.ENUMID, c.name, c.value FROM s_const c JOIN TYPEDEF t ON t.NAME = c.enum COLLATE BINARY AND t.ENUMID IS NOT NULL;

INSERT INTO METHOD (METHODID, INTERFACEID, METHODNAME, METHODTYPE, PROPERTYACCESS, RETURNTYPEID,
                    HIDDEN, DESCRIPTION, DESCRIPTIONSHORT)
    SELECT m.rowid, i.INTERFACEID, m.name, m.kind, m.access, r.TYPEDEFID, -m.hidden,
           m.description, m.short
    FROM s_member m
    JOIN TYPEDEF i ON i.NAME = m.interface COLLATE BINARY AND i.INTERFACEID IS NOT NULL
    JOIN TYPEDEF r ON r.NAME = m.type COLLATE BINARY;

INSERT INTO METHODPARAM (METHODPARAMID, METHODID, PARAMNAME, PARAMTYPEID, PARAMIN, PARAMOUT,
                         PARAMOPTIONAL, DEFAULTVALUE, DESCRIPTION, PARAMORDER)
    SELECT p.rowid, m.METHODID, p.name, t.TYPEDEFID,
           CASE WHEN p.mode IN ('in', 'var') THEN -1 ELSE 0 END,
           CASE WHEN p.mode IN ('out', 'var') THEN -1 ELSE 0 END,
           -p.optional, p.deflt, p.description,
           (SELECT count(*) FROM s_param q
            WHERE q.interface = p.interface AND q.member = p.member AND q.rowid <= p.rowid)
    FROM s_param p
    JOIN TYPEDEF i ON i.NAME = p.interface COLLATE BINARY AND i.INTERFACEID IS NOT NULL
    JOIN METHOD m ON m.INTERFACEID = i.INTERFACEID AND m.METHODNAME = p.member COLLATE BINARY
    JOIN TYPEDEF t ON t.NAME = p.type COLLATE BINARY;
