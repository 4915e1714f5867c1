-- Rivelin's automation object model, as rivelin-host serves it.

INSERT INTO s_library VALUES ('Rivelin',
 '<P>The automation object model of Rivelin. Plug-in scripts see the application object as <B>Rivelin</B>, and its members also as global names: <CODE>Rivelin.StatusText = "Sent"</CODE> and <CODE>StatusText = "Sent"</CODE> are the same.</P>');

-- Plain types shared by every library.
INSERT INTO s_type VALUES
 ('Rivelin', 'Void'), ('Rivelin', 'Boolean'), ('Rivelin', 'Byte'), ('Rivelin', 'Integer'),
 ('Rivelin', 'Long'), ('Rivelin', 'Single'), ('Rivelin', 'Double'), ('Rivelin', 'Currency'),
 ('Rivelin', 'Date'), ('Rivelin', 'String'), ('Rivelin', 'String()'), ('Rivelin', 'Variant'),
 ('Rivelin', 'Variant()'), ('Rivelin', 'Object'), ('Rivelin', 'IDispatch');

INSERT INTO s_enum VALUES ('Rivelin', 'RvWindowState',
 '<P>The states of Rivelin''s main window.</P>');
INSERT INTO s_const VALUES
 ('RvWindowState', 'rvWindowNormal', 0),
 ('RvWindowState', 'rvWindowMinimized', 1),
 ('RvWindowState', 'rvWindowMaximized', 2);

INSERT INTO s_interface VALUES
 ('Rivelin', 'IApplication', 'IDispatch', '<P>The members of the application object.</P>'),
 ('Rivelin', 'IPlugInSettings', 'IDispatch', '<P>Where Rivelin keeps its plug-ins.</P>'),
 ('Rivelin', 'IDocuments', 'IDispatch', '<P>The collection of open documents.</P>'),
 ('Rivelin', 'IDocument', 'IDispatch', '<P>One open document.</P>');

INSERT INTO s_class VALUES
 ('IApplication', 'Application', 0,
  '<P>The Rivelin application itself. Scripts reach it as <B>Rivelin</B>; its members are global names as well.</P>'),
 ('IPlugInSettings', 'PlugInSettings', 0, '<P>Rivelin''s plug-in settings, from <B>Rivelin.PlugInSettings</B>.</P>'),
 ('IDocuments', 'Documents', 0,
  '<P>The open documents, from <B>Rivelin.Documents</B>. <CODE>For Each</CODE> walks them.</P>'),
 ('IDocument', 'Document', 0, '<P>An open document: its name, its text and its selection.</P>');

INSERT INTO s_member VALUES
 ('IApplication', 'Name', 'property', 'readonly', 'String', 0, '<P>The application''s name, "Rivelin".</P>', NULL),
 ('IApplication', 'Version', 'property', 'readonly', 'String', 0, '<P>The application''s version, "1.0".</P>', NULL),
 ('IApplication', 'Visible', 'property', 'readwrite', 'Boolean', 0, '<P>Shows or hides Rivelin''s window.</P>', NULL),
 ('IApplication', 'WindowState', 'property', 'readwrite', 'RvWindowState', 0,
  '<P>Whether the window is normal, minimized or maximized.</P>',
  '<P>Any other value is run-time error 5.</P>'),
 ('IApplication', 'StatusText', 'property', 'readwrite', 'String', 0, '<P>The text of the status bar.</P>', NULL),
 ('IApplication', 'PlugInSettings', 'property', 'readonly', 'IPlugInSettings', 0, '<P>Rivelin''s plug-in settings.</P>', NULL),
 ('IApplication', 'Documents', 'property', 'readonly', 'IDocuments', 0, '<P>The open documents.</P>', NULL),
 ('IApplication', 'ActiveDocument', 'property', 'readonly', 'IDocument', 0,
  '<P>The document shown; <B>Nothing</B> when none is open.</P>',
  '<P><CODE>If Not ActiveDocument Is Nothing Then n = Send("Mail", ActiveDocument.SelText)</CODE></P>'),
 ('IApplication', 'Destinations', 'property', 'readonly', 'String()', 0,
  '<P>Where <B>Send</B> can send: "Clipboard", "Mail", "Printer", "Archive".</P>', NULL),
 ('IApplication', 'Send', 'function', NULL, 'Long', 0,
  '<P>Sends a text to a destination and returns how many texts have been sent.</P>',
  '<P>An unknown destination is run-time error 5.</P>'),
 ('IApplication', 'Quit', 'procedure', NULL, 'Void', 0, '<P>Ends Rivelin.</P>', NULL),
 ('IPlugInSettings', 'PlugInsFolder', 'property', 'readonly', 'String', 0, '<P>The folder of the installed plug-ins.</P>', NULL),
 ('IPlugInSettings', 'FileExtension', 'property', 'readonly', 'String', 0, '<P>The extension of plug-in files, ".rvplg".</P>', NULL),
 ('IDocuments', 'Count', 'property', 'readonly', 'Long', 0, '<P>The number of open documents.</P>', NULL),
 ('IDocuments', 'Item', 'function', NULL, 'IDocument', 0,
  '<P>A document by number or by name (the default member).</P>',
  '<P>An index out of range is run-time error 9.</P>'),
 ('IDocuments', 'Add', 'function', NULL, 'IDocument', 0, '<P>Opens a new document and makes it active.</P>', NULL),
 ('IDocuments', '_NewEnum', 'function', NULL, 'Object', 1, '<P>The enumerator behind <CODE>For Each</CODE>.</P>', NULL),
 ('IDocument', 'Name', 'property', 'readwrite', 'String', 0, '<P>The document''s name.</P>', NULL),
 ('IDocument', 'Text', 'property', 'readwrite', 'String', 0, '<P>The whole text of the document.</P>', NULL),
 ('IDocument', 'SelStart', 'property', 'readwrite', 'Long', 0, '<P>Where the selection starts, from 0.</P>', NULL),
 ('IDocument', 'SelLength', 'property', 'readwrite', 'Long', 0, '<P>How many characters are selected.</P>', NULL),
 ('IDocument', 'SelText', 'property', 'readwrite', 'String', 0, '<P>The selected text; setting it replaces the selection.</P>', NULL),
 ('IDocument', 'Lines', 'property', 'readwrite', 'String()', 0, '<P>The text by lines; setting it replaces the text.</P>', NULL),
 ('IDocument', 'Modified', 'property', 'readonly', 'Date', 0, '<P>When the document last changed.</P>', NULL),
 ('IDocument', 'Activate', 'procedure', NULL, 'Void', 0, '<P>Makes the document the active one.</P>', NULL),
 ('IDocument', 'Close', 'procedure', NULL, 'Void', 0,
  '<P>Closes the document.</P>', '<P>Using the object afterwards is run-time error -2147417848.</P>');

INSERT INTO s_param VALUES
 ('IApplication', 'Send', 'Destination', 'String', 'in', 0, NULL, 'One of <B>Destinations</B>, in any letter case.'),
 ('IApplication', 'Send', 'Text', 'String', 'in', 0, NULL, 'The text to send.'),
 ('IDocuments', 'Item', 'Index', 'Variant', 'in', 0, NULL, 'A number from 1 to <B>Count</B>, or a document name in any letter case.'),
 ('IDocuments', 'Add', 'Name', 'String', 'in', 0, NULL, 'The new document''s name.'),
 ('IDocuments', 'Add', 'Text', 'String', 'in', 0, NULL, 'Its text.');
