-- Puts Area's "Result" last by PARAMORDER although it was written first.
UPDATE METHODPARAM SET PARAMORDER = 100 WHERE PARAMNAME = 'Result';
