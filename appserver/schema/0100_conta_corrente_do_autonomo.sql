-- The carriers' current account: the delivery lists of a movement, the searches by holder and by
-- vehicle, the receipt codes and the schedules of automatic postings.

CREATE TABLE IF NOT EXISTS MovimentoDeAutonomoRE (
    FilialLancamento CHAR(2) NOT NULL,
    Lancamento CHAR(12) NOT NULL,
    Filial CHAR(2) NOT NULL,
    Serie VARCHAR(12) NOT NULL,
    RelacaoEntrega CHAR(8) NOT NULL,
    CONSTRAINT PK_MovimentoDeAutonomoRE PRIMARY KEY (FilialLancamento, Lancamento, Filial, Serie, RelacaoEntrega)
);

CREATE INDEX IF NOT EXISTS IX_MovimentoDeAutonomo_Titular ON MovimentoDeAutonomo (Titular, Situacao);
CREATE INDEX IF NOT EXISTS IX_MovimentoDeAutonomo_Veiculo ON MovimentoDeAutonomo (Veiculo, Situacao);

-- The receipt's entries; an installation's own rows are kept.
INSERT INTO ContaCorrenteParaFrete (CodigoDoLancamento, Descricao, DebitoCredito, TipoLancamento, Sistema)
SELECT '031', 'VALOR DO SERVICO PRESTADO', 'C', 'CONTRATO DE VIAGEM', 'SIM' WHERE NOT EXISTS (SELECT 1 FROM ContaCorrenteParaFrete WHERE CodigoDoLancamento = '031');
INSERT INTO ContaCorrenteParaFrete (CodigoDoLancamento, Descricao, DebitoCredito, TipoLancamento, Sistema)
SELECT '032', 'IRRF', 'D', 'CONTRATO DE VIAGEM', 'SIM' WHERE NOT EXISTS (SELECT 1 FROM ContaCorrenteParaFrete WHERE CodigoDoLancamento = '032');
INSERT INTO ContaCorrenteParaFrete (CodigoDoLancamento, Descricao, DebitoCredito, TipoLancamento, Sistema)
SELECT '033', 'INSS', 'D', 'CONTRATO DE VIAGEM', 'SIM' WHERE NOT EXISTS (SELECT 1 FROM ContaCorrenteParaFrete WHERE CodigoDoLancamento = '033');
INSERT INTO ContaCorrenteParaFrete (CodigoDoLancamento, Descricao, DebitoCredito, TipoLancamento, Sistema)
SELECT '034', 'SEST/SENAT', 'D', 'CONTRATO DE VIAGEM', 'SIM' WHERE NOT EXISTS (SELECT 1 FROM ContaCorrenteParaFrete WHERE CodigoDoLancamento = '034');
INSERT INTO ContaCorrenteParaFrete (CodigoDoLancamento, Descricao, DebitoCredito, TipoLancamento, Sistema)
SELECT '035', 'ISS', 'D', 'CONTRATO DE VIAGEM', 'SIM' WHERE NOT EXISTS (SELECT 1 FROM ContaCorrenteParaFrete WHERE CodigoDoLancamento = '035');

-- A recurring event the financial server posted into a holder's account: what was asked, by
-- whom and when; its instalments are the items of the holder's open system movement.
CREATE TABLE IF NOT EXISTS LancamentoAutomaticoAutonomo (
    FilialLancamento CHAR(2) NOT NULL,
    Lancamento CHAR(12) NOT NULL,
    Titular VARCHAR(20),
    Veiculo VARCHAR(10),
    CodigoDoLancamento CHAR(3),
    DebitoCredito CHAR(1),
    Parcelas INTEGER,
    LancamentosNoMes INTEGER,
    ValorDaParcela FLOAT,
    PrimeiroMes CHAR(7),
    FilialMovimento CHAR(2),
    LancamentoMovimento CHAR(12),
    Usuario VARCHAR(30),
    DataDoLancamento DATETIME,
    CONSTRAINT PK_LancamentoAutomaticoAutonomo PRIMARY KEY (FilialLancamento, Lancamento)
);
