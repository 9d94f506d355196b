-- Collection's bank returns: what each bank's return code means (TipoRetorno "C" a credit that
-- settles, "I" information only) and the return files already imported, one row per file's
-- SHA-256, so one file is never applied twice, not even by two workstations at once.
CREATE TABLE IF NOT EXISTS BANCOOCORRENCIARETORNO (
    Banco VARCHAR(3) NOT NULL,
    Codigo VARCHAR(2) NOT NULL,
    Descricao VARCHAR(100),
    TipoRetorno VARCHAR(1),
    CONSTRAINT PK_BANCOOCORRENCIARETORNO PRIMARY KEY (Banco, Codigo)
);

CREATE TABLE IF NOT EXISTS RetornoBancoArquivo (
    Hash VARCHAR(64) NOT NULL,
    Banco VARCHAR(3),
    NomeArquivo VARCHAR(255),
    Usuario VARCHAR(20),
    DataDeImportacao DATETIME NOT NULL,
    CONSTRAINT PK_RetornoBancoArquivo PRIMARY KEY (Hash)
);
