-- Receivables: what the invoices, their instalments and entries need beyond the tables the
-- bill of lading created, the billing-side tables, and the system rows billing relies on.

-- The state of a bill's link to an invoice: "FATURADO" while the invoice bills it, "REFATURADO"
-- once the bill went to another invoice, "CANCELADO" after the invoice's cancellation. The rows
-- stay, so whether a bill is invoiced is read from this state.
ALTER TABLE ContaReceberConhecimento ADD COLUMN Situacao VARCHAR(10);
CREATE UNIQUE INDEX UX_ContaReceberConhecimento ON ContaReceberConhecimento (Empresa, Fatura, SerieDaFatura, FilialLancamento, Controle);

-- Entry types: the side they post on, who owns the row, the cash reversal mark.
ALTER TABLE ContaReceberTipoDeLancamento ADD COLUMN DebitoCredito CHAR(1);
ALTER TABLE ContaReceberTipoDeLancamento ADD COLUMN Sistema VARCHAR(20);
ALTER TABLE ContaReceberTipoDeLancamento ADD COLUMN EstornoCaixa CHAR(3);

-- What the screens search invoices and instalments by.
CREATE INDEX IX_ContaReceber_Lote ON ContaReceber (NumeroDoLote);
CREATE INDEX IX_ContaReceber_Cnpj ON ContaReceber (Cnpj, Emissao);
CREATE INDEX IX_ContaReceber_Emissao ON ContaReceber (Emissao);
CREATE INDEX IX_ContaReceber_Fatura ON ContaReceber (Fatura);
CREATE INDEX IX_ContaReceberDuplicata_Vencimento ON ContaReceberDuplicata (Vencimento);
CREATE INDEX IX_ContaReceberDuplicata_NossoNumero ON ContaReceberDuplicata (NossoNumero);
CREATE INDEX IX_ContaReceberDuplicata_Portador ON ContaReceberDuplicata (Portador, Vencimento);

-- One row per invoice-generation run, keyed by the server's time of its start.
CREATE TABLE IF NOT EXISTS FATURAMENTOLOTE (
    NumeroDoLote VARCHAR(20) NOT NULL,
    CONSTRAINT PK_FATURAMENTOLOTE PRIMARY KEY (NumeroDoLote)
);

-- Bills of payers whose CNPJ begins with the base are invoiced to another CNPJ.
CREATE TABLE IF NOT EXISTS ClienteGrupoFaturamento (
    CnpjBase VARCHAR(10) NOT NULL,
    CnpjAFaturar VARCHAR(20),
    CONSTRAINT PK_ClienteGrupoFaturamento PRIMARY KEY (CnpjBase)
);

-- Sales: discounts granted on bills, used up by the invoices that bill them.
CREATE TABLE IF NOT EXISTS Desconto (
    FilialLancamento CHAR(2) NOT NULL,
    Controle CHAR(12) NOT NULL,
    Empresa CHAR(2),
    Fatura CHAR(8),
    SerieDaFatura CHAR(3),
    DataDoLancamento DATETIME,
    ValorDoDesconto FLOAT,
    Saldo FLOAT,
    SolicitadoPor VARCHAR(30),
    Observacao1 VARCHAR(100),
    Observacao2 VARCHAR(100),
    Situacao VARCHAR(30)
);
CREATE INDEX IX_Desconto_Conhecimento ON Desconto (FilialLancamento, Controle);

-- Finance: the account and cost centre each kind of automatic posting takes, per branch.
CREATE TABLE IF NOT EXISTS LancamentoAutomaticoContaECusto (
    Filial CHAR(2) NOT NULL,
    TipoDeLancamento VARCHAR(60) NOT NULL,
    IdPlanoDeConta VARCHAR(10),
    IdCentroDeCusto VARCHAR(10),
    CONSTRAINT PK_LancamentoAutomaticoContaECusto PRIMARY KEY (Filial, TipoDeLancamento)
);

-- Collection: the instruction codes each bank takes in a remittance.
CREATE TABLE IF NOT EXISTS BANCOOCORRENCIAREMESSA (
    Banco VARCHAR(6) NOT NULL,
    Codigo VARCHAR(6) NOT NULL,
    Descricao VARCHAR(60),
    CONSTRAINT PK_BANCOOCORRENCIAREMESSA PRIMARY KEY (Banco, Codigo)
);

-- The entry types the ledger posts: side, wording, and whether a user may reverse them.
INSERT INTO ContaReceberTipoDeLancamento (CodigoDoLancamento, DebitoCredito, Descricao, Sistema, Estorno, EstornoCaixa)
SELECT T.column1, T.column2, T.column3, 'SISTEMA', T.column4, 'NAO'
FROM (VALUES ('001', 'D', 'VALOR DA DUPLICATA', 'NAO'),
             ('002', 'C', 'DESCONTO NA FATURA', 'SIM'),
             ('003', 'D', 'JUROS', 'SIM'),
             ('004', 'D', 'ACRESCIMO', 'SIM'),
             ('005', 'C', 'DUPLICATA LIQUIDADA', 'SIM'),
             ('006', 'C', 'DESCONTO', 'SIM'),
             ('007', 'C', 'RECEBIMENTO', 'SIM'),
             ('008', 'C', 'CREDITO DE CONHECIMENTO REFATURADO', 'NAO'),
             ('009', 'D', 'ESTORNO DE LANCAMENTO', 'NAO')) AS T
WHERE NOT EXISTS (SELECT 1 FROM ContaReceberTipoDeLancamento E WHERE E.CodigoDoLancamento = T.column1);

-- The block code the generation treats as released, and the courtesy-freight block, both the system's.
INSERT INTO FATURAMENTOBLOQUEIO (CodigoDeBloqueio, Descricao, Sistema)
SELECT '001', 'LIBERADO PARA FATURAMENTO', 'SISTEMA'
WHERE NOT EXISTS (SELECT 1 FROM FATURAMENTOBLOQUEIO WHERE CodigoDeBloqueio = '001');
UPDATE FATURAMENTOBLOQUEIO SET Sistema = 'SISTEMA' WHERE CodigoDeBloqueio = '010';

-- The billing group new clients take.
INSERT INTO FATURAMENTOGRUPO (Grupo, Descricao, Sistema)
SELECT '001', 'FATURAMENTO NORMAL', 'SISTEMA'
WHERE NOT EXISTS (SELECT 1 FROM FATURAMENTOGRUPO WHERE Grupo = '001');
