-- The sector a pickup order is zoned into (Coleta.ChaveDoSetor): the printed order shows its
-- district. The sector register keeps these rows; the table is created here only when that
-- register has not created it yet.
CREATE TABLE IF NOT EXISTS SETOR (
    ChaveDoSetor CHAR(10) NOT NULL,
    TipoDeSetor VARCHAR(3),
    CodigoDaCidade VARCHAR(6),
    CodigoDoSetor VARCHAR(6),
    Bairro VARCHAR(72),
    CONSTRAINT PK_SETOR PRIMARY KEY (ChaveDoSetor)
);
