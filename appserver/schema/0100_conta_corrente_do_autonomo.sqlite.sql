-- "USUARIO" marks the codes users create; SQLite serves the declared size, so the code table is
-- rebuilt with the width the PostgreSQL schema already has.
CREATE TABLE ContaCorrenteParaFrete_Nova (
    CodigoDoLancamento CHAR(3) COLLATE CI NOT NULL,
    Descricao VARCHAR(60) COLLATE CI,
    DebitoCredito CHAR(1) COLLATE CI,
    TipoLancamento VARCHAR(30) COLLATE CI,
    Sistema VARCHAR(10) COLLATE CI,
    CONSTRAINT PK_ContaCorrenteParaFrete PRIMARY KEY (CodigoDoLancamento)
);
INSERT INTO ContaCorrenteParaFrete_Nova (CodigoDoLancamento, Descricao, DebitoCredito, TipoLancamento, Sistema)
SELECT CodigoDoLancamento, Descricao, DebitoCredito, TipoLancamento, Sistema FROM ContaCorrenteParaFrete;
DROP TABLE ContaCorrenteParaFrete;
ALTER TABLE ContaCorrenteParaFrete_Nova RENAME TO ContaCorrenteParaFrete;

-- A movement's items go with it, whoever deletes it.
CREATE TRIGGER IF NOT EXISTS TR_MOVIMENTODEAUTONOMO_ITENS AFTER DELETE ON MovimentoDeAutonomo
BEGIN
    DELETE FROM MovimentoDeAutonomoCC WHERE FilialLancamento = OLD.FilialLancamento AND Lancamento = OLD.Lancamento;
END;
