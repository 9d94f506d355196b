-- The nosso números the account's counter handed out (ProximoNossoNumeroConta), as the plain
-- number the boleto prints, and the duplicata that took each: the print's write-back accepts
-- only a number its account issued and nobody took, so no workstation records a number of its
-- own or another account's.
CREATE TABLE NossoNumeroEmitido (
    CodigoDaConta VARCHAR(3) NOT NULL,
    NossoNumero VARCHAR(30) NOT NULL,
    Usuario VARCHAR(20),
    DataDeEmissao DATETIME,
    Empresa VARCHAR(2),
    Fatura VARCHAR(8),
    SerieDaFatura VARCHAR(3),
    Ordem VARCHAR(7),
    CONSTRAINT PK_NossoNumeroEmitido PRIMARY KEY (CodigoDaConta, NossoNumero)
);
