-- The type library of the "Send To" plug-ins: the menu entry a handler receives as AItem.

INSERT INTO s_library VALUES ('RVSndPlg',
 '<P>RVSndPlg Library: the menu entry of a "Send To" plug-in. <B>OnUpdate</B> handlers receive their entry as <B>AItem</B> and may change its caption, hint, check mark, enabled and visible state before the menu shows it.</P>');

INSERT INTO s_interface VALUES ('RVSndPlg', 'ISendMenuItem', 'IDispatch',
 '<P>A live "Send To" menu entry, given to <B>OnUpdate</B> handlers as <B>AItem</B>. After the entry is gone every member but <B>InContextMenu</B> fails with "This object is no longer valid".</P>');

INSERT INTO s_member VALUES
 ('ISendMenuItem', 'Caption', 'property', 'readwrite', 'String', 0, '<P>The entry''s caption; blanks at either end are removed.</P>', NULL),
 ('ISendMenuItem', 'Checked', 'property', 'readwrite', 'Boolean', 0, '<P>Whether the entry shows a check mark.</P>', NULL),
 ('ISendMenuItem', 'CloseMenuOnClick', 'property', 'readwrite', 'Boolean', 0, '<P>Whether clicking the entry closes the menu.</P>', NULL),
 ('ISendMenuItem', 'Enabled', 'property', 'readwrite', 'Boolean', 0, '<P>Whether the entry can be clicked.</P>', NULL),
 ('ISendMenuItem', 'Hint', 'property', 'readwrite', 'String', 0, '<P>The entry''s hint.</P>', NULL),
 ('ISendMenuItem', 'InContextMenu', 'property', 'readonly', 'Boolean', 0,
  '<P>True when the entry belongs to a context menu, False in the main menu.</P>', NULL),
 ('ISendMenuItem', 'Visible', 'property', 'readwrite', 'Boolean', 0, '<P>Whether the entry is shown.</P>', NULL);
