-- The company code of a branch in the outside accounting systems that import the ".FML" files;
-- kept by the branch register's page "Integrações".
ALTER TABLE FILIAL ADD COLUMN CodigoEmpresaFolhamatic VARCHAR(4);
