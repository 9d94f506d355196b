-- Collection's rejection reasons by bank, which the bank expenses report names beside each
-- occurrence of a duplicata (CONTARECEBERDUPLICATAREMRET.CodigoRejeicao1 to 3).
CREATE TABLE IF NOT EXISTS BANCOOCORRENCIAREJEICAO (
    Banco VARCHAR(6) NOT NULL,
    CodigoRejeicao VARCHAR(6) NOT NULL,
    Descricao VARCHAR(150),
    CONSTRAINT PK_BANCOOCORRENCIAREJEICAO PRIMARY KEY (Banco, CodigoRejeicao)
);
