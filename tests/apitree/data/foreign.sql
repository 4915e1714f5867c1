-- An SQLite file of some other program.
CREATE TABLE Customers (Id INTEGER PRIMARY KEY, Name TEXT);
INSERT INTO Customers VALUES (1, 'Ada');
