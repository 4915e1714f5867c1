-- A small help database for the browser's tests (staging form, see resources/apidb).
INSERT INTO s_library VALUES ('Zed', '<P>Zed library.</P>'), ('Alpha', NULL);
INSERT INTO s_type VALUES ('Zed', 'VOID'), ('Zed', 'Void'), ('Zed', 'Long'), ('Zed', 'String'),
 ('Zed', 'Variant'), ('Zed', 'IDispatch');
INSERT INTO s_enum VALUES ('Zed', 'Colour', '<P>Colours.</P>'), ('Zed', 'Empty', NULL);
INSERT INTO s_const VALUES ('Colour', 'Red', 2), ('Colour', 'Green', 0), ('Colour', 'Blue', -1);
INSERT INTO s_interface VALUES
 ('Zed', 'IBase', 'IDispatch', '<P>Base.</P>'),
 ('Zed', 'IChild', 'IBase', NULL),
 ('Zed', 'ISecret', 'IDispatch', NULL),
 ('Alpha', 'IOnly', 'IDispatch', NULL);
INSERT INTO s_class VALUES ('IChild', 'Widget', 0, '<P>A widget.</P>'), ('ISecret', 'Secret', 1, NULL),
 ('IOnly', 'Only', 0, NULL);
INSERT INTO s_member VALUES
 ('IBase', 'Paint', 'procedure', NULL, 'VOID', 0, '<P>Paints.</P>', NULL),
 ('IBase', 'Size', 'property', 'readonly', 'Long', 0, NULL, NULL),
 ('IChild', 'Area', 'function', NULL, 'Long', 0, '<P>Short.</P>', '<P>Long.</P>'),
 ('IChild', 'Tint', 'property', 'readwrite', 'Colour', 0, '<P>S.</P>', '<P>D.</P>'),
 ('IChild', 'Style', 'property', 'writeonly', 'String', 0, NULL, NULL),
 ('IChild', 'Owner', 'property', 'readonly', 'IBase', 0, NULL, NULL),
 ('IChild', 'Cell', 'property', 'other', 'Variant', 0, NULL, NULL),
 ('IChild', 'Hush', 'function', NULL, 'Long', 1, NULL, NULL),
 ('IChild', 'Mix', 'method', NULL, 'Void', 0, NULL, NULL),
 ('IChild', 'Recolour', 'procedure', NULL, 'Colour', 0, NULL, NULL),
 ('IChild', 'Parent', 'function', NULL, 'IBase', 0, NULL, NULL),
 ('ISecret', 'Whisper', 'procedure', NULL, 'Void', 0, NULL, NULL);
INSERT INTO s_param VALUES
 ('IChild', 'Area', 'Result', 'String', 'out', 1, NULL, NULL),
 ('IChild', 'Area', 'Width', 'Long', 'in', 0, NULL, 'The width.'),
 ('IChild', 'Area', 'Height', 'Long', 'in', 1, '1', NULL),
 ('IChild', 'Area', 'Value', 'Variant', 'var', 1, '0', NULL),
 ('IChild', 'Area', 'Scale', 'Long', 'in', 0, '2', NULL),
 ('IChild', 'Area', 'Spare', 'Long', 'in', 1, NULL, NULL),
 ('IChild', 'Area', 'Copy', 'Variant', 'var', 0, NULL, NULL),
 ('IChild', 'Area', 'Back', 'String', 'out', 0, NULL, NULL),
 ('IChild', 'Cell', 'Row', 'Long', 'in', 0, NULL, NULL),
 ('IChild', 'Recolour', 'From', 'Colour', 'in', 0, NULL, NULL),
 ('IChild', 'Recolour', 'To', 'Colour', 'in', 0, NULL, NULL);
