-- Changes of many bills of lading at once: the link of a grouping bill to the bills it
-- replaces, the billing block of courtesy freights, and the product the system itself needs.

-- One row per former bill a grouping bill replaces, with that bill's recipient.
CREATE TABLE IF NOT EXISTS ConhecimentoGrupo (
    FilialLancamento CHAR(2) NOT NULL,
    Controle CHAR(12) NOT NULL,
    FilialLancamentoAntigo CHAR(2) NOT NULL,
    ControleAntigo CHAR(12) NOT NULL,
    CnpjDestinatario VARCHAR(20),
    CONSTRAINT PK_ConhecimentoGrupo PRIMARY KEY (FilialLancamento, Controle, FilialLancamentoAntigo, ControleAntigo)
);
CREATE INDEX IX_ConhecimentoGrupo_Antigo ON ConhecimentoGrupo (FilialLancamentoAntigo, ControleAntigo);

-- The block the courtesy-freight batch gives bills whose freight is R$ 0.09 or less.
INSERT INTO FATURAMENTOBLOQUEIO (CodigoDeBloqueio, Descricao, Sistema)
SELECT '010', 'FRETE CORTESIA', 'SIM'
WHERE NOT EXISTS (SELECT 1 FROM FATURAMENTOBLOQUEIO WHERE CodigoDeBloqueio = '010');

-- The product bills carry when none was chosen; its register refuses to delete it.
INSERT INTO ConhecimentoProduto (CodigoDoProduto, Descricao)
SELECT '00000', 'DIVERSOS'
WHERE NOT EXISTS (SELECT 1 FROM ConhecimentoProduto WHERE CodigoDoProduto = '00000');

-- The recipient of an invoice, which a replacement of the recipient changes with the bill's.
ALTER TABLE ConhecimentoNotaFiscal ADD COLUMN CnpjDestinatario VARCHAR(20);
