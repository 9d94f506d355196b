-- The carrier's own outgoing invoices as NF-e: the access key, the number's series at the
-- authority, the authority's situation (its code and text, only as it answered the server),
-- the distributed XML, the batch and its receipt, the cancellation's and the correction
-- letter's protocols and XML, and the server's own check that stopped an NF-e before sending.
-- Every column is written by the server's NF-e methods only.
ALTER TABLE NOTAFISCALDESAIDA ADD COLUMN SerieNFe VARCHAR(3);
ALTER TABLE NOTAFISCALDESAIDA ADD COLUMN ChaveNFe VARCHAR(44);
ALTER TABLE NOTAFISCALDESAIDA ADD COLUMN ProtocoloNFe VARCHAR(20);
ALTER TABLE NOTAFISCALDESAIDA ADD COLUMN CodigoSituacaoNFe VARCHAR(3);
ALTER TABLE NOTAFISCALDESAIDA ADD COLUMN SituacaoNFe VARCHAR(255);
ALTER TABLE NOTAFISCALDESAIDA ADD COLUMN DataSituacaoNFe TIMESTAMP;
ALTER TABLE NOTAFISCALDESAIDA ADD COLUMN TextoXML TEXT;
ALTER TABLE NOTAFISCALDESAIDA ADD COLUMN NumeroDoLote VARCHAR(50);
ALTER TABLE NOTAFISCALDESAIDA ADD COLUMN ReciboNFe VARCHAR(15);
ALTER TABLE NOTAFISCALDESAIDA ADD COLUMN ErroNFe VARCHAR(255);
ALTER TABLE NOTAFISCALDESAIDA ADD COLUMN ProtocoloCancelamentoNFe VARCHAR(20);
ALTER TABLE NOTAFISCALDESAIDA ADD COLUMN XmlCancelamentoNFe TEXT;
ALTER TABLE NOTAFISCALDESAIDA ADD COLUMN SequenciaCartaCorrecaoNFe INTEGER;
ALTER TABLE NOTAFISCALDESAIDA ADD COLUMN ProtocoloCartaCorrecaoNFe VARCHAR(20);
ALTER TABLE NOTAFISCALDESAIDA ADD COLUMN XmlCartaCorrecaoNFe TEXT;
-- the maintenance searches go by key and by the authority's situation
CREATE INDEX IX_NOTAFISCALDESAIDA_ChaveNFe ON NOTAFISCALDESAIDA (ChaveNFe);

-- A branch's NF-e: the series its numbers are counted in, the layout it sends (3.10, or 2.00
-- where the branch still keeps it), the nature of the operation and the NCM its goods carry.
-- The certificate and the environment are the branch's CT-e ones.
CREATE TABLE FilialNFe (
    Filial CHAR(2) NOT NULL,
    SerieNFe VARCHAR(3),
    VersaoNFe VARCHAR(4),
    NaturezaDaOperacao VARCHAR(60),
    Ncm VARCHAR(8),
    CONSTRAINT PK_FilialNFe PRIMARY KEY (Filial)
);

-- The numbers the authority voided for a branch's series, with its answer.
CREATE TABLE NFeInutilizada (
    Filial CHAR(2) NOT NULL,
    SerieNFe VARCHAR(3) NOT NULL,
    NotaFiscal VARCHAR(12) NOT NULL,
    FilialLancamento CHAR(2),
    Controle CHAR(12),
    Protocolo VARCHAR(20),
    Justificativa VARCHAR(255),
    XmlInutilizacao TEXT,
    Data TIMESTAMP,
    Usuario VARCHAR(15),
    CONSTRAINT PK_NFeInutilizada PRIMARY KEY (Filial, SerieNFe, NotaFiscal)
);
