-- The seller commission receipts and the invoices each pays; only the financial server's methods
-- write them.
CREATE TABLE IF NOT EXISTS ReciboDeVendedor (
    Filial CHAR(2) NOT NULL,
    NumeroDoRecibo CHAR(10) NOT NULL,
    FilialVendedor CHAR(2),
    CodigoDoVendedor CHAR(3),
    CnpjCpf VARCHAR(20),
    DataDeEmissao DATETIME,
    ValorDaComissao FLOAT,
    Usuario VARCHAR(15),
    DeduzIcms VARCHAR(3),
    DeduzDesconto VARCHAR(3),
    PagaAcrescimo VARCHAR(3),
    ContaPagarFilialLancamento CHAR(2),
    ContaPagarControle CHAR(12),
    Situacao VARCHAR(30),
    CONSTRAINT PK_ReciboDeVendedor PRIMARY KEY (Filial, NumeroDoRecibo)
);

CREATE TABLE IF NOT EXISTS ReciboDeVendedorFatura (
    Filial CHAR(2) NOT NULL,
    NumeroDoRecibo CHAR(10) NOT NULL,
    Empresa CHAR(2) NOT NULL,
    Fatura CHAR(8) NOT NULL,
    SerieDaFatura CHAR(3) NOT NULL,
    FilialVendedor VARCHAR(2),
    CodigoDoVendedor VARCHAR(3),
    CnpjSacado VARCHAR(20),
    PercentualComissao FLOAT,
    ValorDaFatura FLOAT,
    Desconto FLOAT,
    Acrescimo FLOAT,
    Icms FLOAT,
    ValorRecebido FLOAT,
    ComissaoDevida FLOAT,
    CONSTRAINT PK_ReciboDeVendedorFatura PRIMARY KEY (Filial, NumeroDoRecibo, Empresa, Fatura, SerieDaFatura)
);

-- An invoice is paid to a seller once: two workstations issuing at the same time cannot both
-- store it, whatever they checked before.
CREATE UNIQUE INDEX UX_ReciboDeVendedorFatura_Fatura ON ReciboDeVendedorFatura (Empresa, Fatura, SerieDaFatura, FilialVendedor, CodigoDoVendedor);
CREATE INDEX IX_ReciboDeVendedor_ContaPagar ON ReciboDeVendedor (ContaPagarFilialLancamento, ContaPagarControle);
