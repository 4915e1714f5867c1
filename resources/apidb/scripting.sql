-- The Scripting library's Dictionary: CreateObject("Scripting.Dictionary").

INSERT INTO s_library VALUES ('Scripting',
 '<P>The Scripting runtime objects that plug-in scripts can create: <CODE>Set d = CreateObject("Scripting.Dictionary")</CODE>.</P>');

INSERT INTO s_enum VALUES ('Scripting', 'CompareMethod', '<P>How a dictionary compares its keys.</P>');
INSERT INTO s_const VALUES
 ('CompareMethod', 'BinaryCompare', 0),
 ('CompareMethod', 'TextCompare', 1),
 ('CompareMethod', 'DatabaseCompare', 2);

INSERT INTO s_interface VALUES ('Scripting', 'IDictionary', 'IDispatch',
 '<P>Pairs of unique keys and items.</P>');
INSERT INTO s_class VALUES ('IDictionary', 'Dictionary', 0,
 '<P>A table of items by unique key, in the order they were added. <B>Item</B> is the default member: <CODE>d("key") = value</CODE>.</P>');

INSERT INTO s_member VALUES
 ('IDictionary', 'Add', 'procedure', NULL, 'Void', 0, '<P>Adds an item under a new key.</P>',
  '<P>A key that is already there is run-time error 457.</P>'),
 ('IDictionary', 'CompareMode', 'property', 'readwrite', 'CompareMethod', 0,
  '<P>How keys are compared; set it while the dictionary is empty.</P>', NULL),
 ('IDictionary', 'Count', 'property', 'readonly', 'Long', 0, '<P>The number of items.</P>', NULL),
 ('IDictionary', 'Exists', 'function', NULL, 'Boolean', 0, '<P>Whether a key is there.</P>', NULL),
 ('IDictionary', 'Item', 'property', 'readwrite', 'Variant', 0,
  '<P>The item of a key; reading a key that is not there adds it with an Empty item.</P>', NULL),
 ('IDictionary', 'Items', 'function', NULL, 'Variant()', 0, '<P>An array of the items.</P>', NULL),
 ('IDictionary', 'Key', 'property', 'writeonly', 'Variant', 0, '<P>Gives an item a new key.</P>', NULL),
 ('IDictionary', 'Keys', 'function', NULL, 'Variant()', 0, '<P>An array of the keys.</P>', NULL),
 ('IDictionary', 'Remove', 'procedure', NULL, 'Void', 0, '<P>Removes the item of a key.</P>', NULL),
 ('IDictionary', 'RemoveAll', 'procedure', NULL, 'Void', 0, '<P>Removes every item.</P>', NULL);

INSERT INTO s_param VALUES
 ('IDictionary', 'Add', 'Key', 'Variant', 'in', 0, NULL, 'The new key.'),
 ('IDictionary', 'Add', 'Item', 'Variant', 'in', 0, NULL, 'Its item.'),
 ('IDictionary', 'Exists', 'Key', 'Variant', 'in', 0, NULL, 'The key to look for.'),
 ('IDictionary', 'Item', 'Key', 'Variant', 'in', 0, NULL, 'The key.'),
 ('IDictionary', 'Key', 'Key', 'Variant', 'in', 0, NULL, 'The key to change.'),
 ('IDictionary', 'Remove', 'Key', 'Variant', 'in', 0, NULL, 'The key to remove.');
