-- Collection: the texts of each bank's rejection reasons, which the bank expenses report prints
-- beside a rejected occurrence; one row per bank and reason code.
CREATE TABLE IF NOT EXISTS BANCOOCORRENCIAREJEICAO (
    Banco VARCHAR(6) NOT NULL,
    CodigoRejeicao VARCHAR(6) NOT NULL,
    Descricao VARCHAR(150),
    CONSTRAINT PK_BANCOOCORRENCIAREJEICAO PRIMARY KEY (Banco, CodigoRejeicao)
);
