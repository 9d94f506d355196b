-- Sales: the discount requests with every column their register keeps, keyed by the requesting
-- branch and its entry number; their history lines; the discount types. A discount on a client
-- alone names no bill, so the bill's key may be empty now.
CREATE TABLE Desconto_Nova (
    Filial CHAR(2) NOT NULL,
    Lancamento CHAR(12) NOT NULL,
    DataDoLancamento DATETIME,
    Cnpj VARCHAR(20),
    FilialLancamento CHAR(2),
    Controle CHAR(12),
    TipoDeDesconto CHAR(3),
    ValorDoDesconto FLOAT,
    Saldo FLOAT,
    SolicitadoPor VARCHAR(30),
    AutorizadoPor VARCHAR(30),
    AutorizadoEm DATETIME,
    Observacao1 VARCHAR(100),
    Observacao2 VARCHAR(100),
    Empresa CHAR(2),
    Fatura CHAR(8),
    SerieDaFatura CHAR(3),
    Situacao VARCHAR(30),
    CONSTRAINT PK_Desconto PRIMARY KEY (Filial, Lancamento)
);
-- Stored rows had no entry number: each takes the next of its bill's branch, in the order they
-- were entered, and the state billing wrote on a used discount becomes the register's own.
INSERT INTO Desconto_Nova (Filial, Lancamento, DataDoLancamento, Cnpj, FilialLancamento, Controle, TipoDeDesconto,
                           ValorDoDesconto, Saldo, SolicitadoPor, Observacao1, Observacao2, Empresa, Fatura, SerieDaFatura, Situacao)
SELECT N.Filial, SUBSTR('' || (1000000000000 + N.Ordem), 2),
       N.DataDoLancamento, (SELECT K.CnpjResponsavelPeloFrete FROM CONHECIMENTO K WHERE K.FilialLancamento = N.FilialLancamento AND K.Controle = N.Controle),
       N.FilialLancamento, N.Controle, '001', N.ValorDoDesconto, N.Saldo, N.SolicitadoPor, N.Observacao1, N.Observacao2,
       N.Empresa, N.Fatura, N.SerieDaFatura,
       CASE WHEN N.Situacao = 'FATURADO' THEN 'DESCONTO EFETUADO' ELSE N.Situacao END
FROM (SELECT D.*, COALESCE(D.FilialLancamento, '01') AS Filial,
             ROW_NUMBER() OVER (PARTITION BY COALESCE(D.FilialLancamento, '01') ORDER BY D.DataDoLancamento, D.Controle) AS Ordem
      FROM Desconto D) N;
DROP TABLE Desconto;
ALTER TABLE Desconto_Nova RENAME TO Desconto;
CREATE INDEX IX_Desconto_Conhecimento ON Desconto (FilialLancamento, Controle);
CREATE INDEX IX_Desconto_Situacao ON Desconto (Situacao);

CREATE TABLE DescontoHistorico (
    Filial CHAR(2) NOT NULL,
    Lancamento CHAR(12) NOT NULL,
    Linha CHAR(3) NOT NULL,
    Historico VARCHAR(100),
    CONSTRAINT PK_DescontoHistorico PRIMARY KEY (Filial, Lancamento, Linha)
);

CREATE TABLE DescontoTipo (
    Tipo CHAR(3) NOT NULL,
    Descricao VARCHAR(60),
    CONSTRAINT PK_DescontoTipo PRIMARY KEY (Tipo)
);
-- Every request is filled in with type "001".
INSERT INTO DescontoTipo (Tipo, Descricao) SELECT '001', 'DESCONTO COMERCIAL' WHERE NOT EXISTS (SELECT 1 FROM DescontoTipo WHERE Tipo = '001');
