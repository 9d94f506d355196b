-- CT-e issuing: the CT-e columns of the bill of lading, the status table with its codes, the
-- earlier CT-e of a bill that a repair cleared, and the audit of deleted bills.
-- Tables of subsystems not built yet that the bill deletion empties are created here once, with
-- their key and the columns known so far: the manifests' goods rows (MercadoriaEmbarcada,
-- MercadoriaDesembarcada) and the bill's current account, freight and old history rows. Their
-- owners' issues extend them with ALTER TABLE and never create them again. The delivery lists
-- (0032) and the grouping (0033) have their own files.

-- The bill's CT-e: access key (already in 0013), batch, receipt, protocols, the XMLs, the layout
-- version it was built in, whether the files went to the accountant and the service taker, and
-- the status text as the last answer gave it (the providers fall back to SpedErros).
ALTER TABLE CONHECIMENTO ADD COLUMN NumeroDoLote VARCHAR(50);
ALTER TABLE CONHECIMENTO ADD COLUMN NumeroDoRecibo VARCHAR(50);
ALTER TABLE CONHECIMENTO ADD COLUMN NumeroDoProtocolo VARCHAR(50);
ALTER TABLE CONHECIMENTO ADD COLUMN ProtocoloDeCancelamento VARCHAR(50);
ALTER TABLE CONHECIMENTO ADD COLUMN CodigoNumerico VARCHAR(9);
ALTER TABLE CONHECIMENTO ADD COLUMN XML_CTe TEXT;
ALTER TABLE CONHECIMENTO ADD COLUMN XMLFisco TEXT;
ALTER TABLE CONHECIMENTO ADD COLUMN XML_CTeCancelada TEXT;
ALTER TABLE CONHECIMENTO ADD COLUMN VersaoManualCTe VARCHAR(10);
ALTER TABLE CONHECIMENTO ADD COLUMN XMLContadorEnviado VARCHAR(3) DEFAULT 'NAO';
ALTER TABLE CONHECIMENTO ADD COLUMN XMLTomadorEnviado VARCHAR(3) DEFAULT 'NAO';
ALTER TABLE CONHECIMENTO ADD COLUMN DescricaoDoErroCte VARCHAR(250);

-- Two bills never hold one access key (a bill without one may hold an empty text).
DROP INDEX IX_CONHECIMENTO_DACTE;
CREATE UNIQUE INDEX UX_CONHECIMENTO_DACTE ON CONHECIMENTO (DACTE) WHERE DACTE IS NOT NULL AND DACTE <> '';
CREATE INDEX IX_CONHECIMENTO_Lote ON CONHECIMENTO (FilialLancamento, NumeroDoLote);
CREATE INDEX IX_CONHECIMENTO_StatusCte ON CONHECIMENTO (FilialLancamento, CodigoDoErroCte);

-- The status table (created by the invoice entry): the text of each code and its category.
ALTER TABLE SpedErros ADD COLUMN DescricaoDoErro VARCHAR(150);
ALTER TABLE SpedErros ADD COLUMN Categoria VARCHAR(50);

-- The codes CT-e issuing names. ReEnvia "SIM": the bill may be marked and sent again (awaiting
-- sending and data rejections); "NAO": authorised, cancelled, voided, in process, duplicate or
-- queued. Reviewed data: the whole published table can be loaded the same way.
INSERT INTO SpedErros (CodigoDoErro, Sped, DescricaoDoErro, Descricao, Categoria, ReEnvia) VALUES
    ('000', 'CT-e', 'Aguardando Envio para o SEFAZ', 'Aguardando Envio para o SEFAZ', 'AGUARDANDO ENVIO', 'SIM'),
    ('ENV', 'CT-e', 'Enviado ao Servidor de Aplicação - Aguardando Envio', 'Enviado ao Servidor de Aplicação - Aguardando Envio', 'EM PROCESSAMENTO', 'NAO'),
    ('CAN', 'CT-e', 'Marcado para Cancelamento pelo Servidor', 'Marcado para Cancelamento pelo Servidor', 'EM PROCESSAMENTO', 'NAO'),
    ('100', 'CT-e', 'Autorizado o uso do CT-e', 'Autorizado o uso do CT-e', 'AUTORIZADO', 'NAO'),
    ('101', 'CT-e', 'Cancelamento de CT-e homologado', 'Cancelamento de CT-e homologado', 'CANCELADO', 'NAO'),
    ('102', 'CT-e', 'Inutilização de número homologado', 'Inutilização de número homologado', 'INUTILIZADO', 'NAO'),
    ('103', 'CT-e', 'Lote recebido com sucesso', 'Lote recebido com sucesso', 'EM PROCESSAMENTO', 'NAO'),
    ('104', 'CT-e', 'Lote processado', 'Lote processado', 'EM PROCESSAMENTO', 'NAO'),
    ('105', 'CT-e', 'Lote em processamento', 'Lote em processamento', 'EM PROCESSAMENTO', 'NAO'),
    ('135', 'CT-e', 'Evento registrado e vinculado a CT-e', 'Evento registrado e vinculado a CT-e', 'EVENTO', 'NAO'),
    ('204', 'CT-e', 'Rejeição: Duplicidade de CT-e', 'Rejeição: Duplicidade de CT-e', 'DUPLICIDADE', 'NAO'),
    ('225', 'CT-e', 'Rejeição: Falha no Schema XML do CT-e', 'Rejeição: Falha no Schema XML do CT-e', 'REJEICAO', 'SIM'),
    ('539', 'CT-e', 'Rejeição: Duplicidade de CT-e, com diferença na Chave de Acesso', 'Rejeição: Duplicidade de CT-e, com diferença na Chave de Acesso', 'DUPLICIDADE', 'NAO'),
    ('997', 'CT-e', 'Número preparado para Inutilização', 'Número preparado para Inutilização', 'INUTILIZACAO', 'NAO'),
    ('217', 'CT-e', 'Rejeição: CT-e não consta na base de dados da SEFAZ', 'Rejeição: CT-e não consta na base de dados da SEFAZ', 'REJEICAO', 'SIM'),
    ('218', 'CT-e', 'Rejeição: CT-e já está cancelado na base de dados da SEFAZ', 'Rejeição: CT-e já está cancelado na base de dados da SEFAZ', 'CANCELADO', 'NAO'),
    ('297', 'CT-e', 'Rejeição: Assinatura difere do calculado', 'Rejeição: Assinatura difere do calculado', 'REJEICAO', 'SIM');

-- A bill's earlier CT-e: what a MASTER return to sending cleared from a cancelled or voided
-- document, kept so the fiscal record survives the new numbering (and the bill's deletion).
CREATE TABLE ConhecimentoCTeAnterior (
    Sequencia AUTOINC,
    FilialLancamento CHAR(2) NOT NULL,
    Controle CHAR(12) NOT NULL,
    Conhecimento VARCHAR(12),
    SerieDoConhecimento VARCHAR(12),
    DACTE VARCHAR(50),
    CodigoDoErroCte VARCHAR(3),
    CodigoNumerico VARCHAR(9),
    NumeroDoLote VARCHAR(50),
    NumeroDoRecibo VARCHAR(50),
    NumeroDoProtocolo VARCHAR(50),
    ProtocoloDeCancelamento VARCHAR(50),
    VersaoManualCTe VARCHAR(10),
    XML_CTe TEXT,
    XMLFisco TEXT,
    XML_CTeCancelada TEXT,
    Usuario VARCHAR(15),
    Data DATETIME
);
CREATE INDEX IX_ConhecimentoCTeAnterior_Conhecimento ON ConhecimentoCTeAnterior (FilialLancamento, Controle);

-- One row per deleted bill: its own history goes with it.
CREATE TABLE ConhecimentoExcluido (
    Sequencia AUTOINC,
    FilialLancamento CHAR(2) NOT NULL,
    Controle CHAR(12) NOT NULL,
    SerieDoConhecimento VARCHAR(12),
    Conhecimento VARCHAR(12),
    DACTE VARCHAR(50),
    CodigoDoErroCte VARCHAR(3),
    Usuario VARCHAR(15),
    DataDaExclusao DATETIME
);
CREATE INDEX IX_ConhecimentoExcluido_Conhecimento ON ConhecimentoExcluido (FilialLancamento, Controle);

-- Manifests: goods of a bill loaded on and unloaded from a vehicle.
CREATE TABLE IF NOT EXISTS MercadoriaEmbarcada (
    FilialLancamento CHAR(2) NOT NULL,
    Controle CHAR(12) NOT NULL
);
CREATE INDEX IF NOT EXISTS IX_MercadoriaEmbarcada_Ctrc ON MercadoriaEmbarcada (FilialLancamento, Controle);
CREATE TABLE IF NOT EXISTS MercadoriaDesembarcada (
    FilialLancamento CHAR(2) NOT NULL,
    Controle CHAR(12) NOT NULL
);
CREATE INDEX IF NOT EXISTS IX_MercadoriaDesembarcada_Ctrc ON MercadoriaDesembarcada (FilialLancamento, Controle);

-- Billing and finance: the bill's current-account and freight rows.
CREATE TABLE IF NOT EXISTS ConhecimentoContaCorrente (
    FilialLancamento CHAR(2) NOT NULL,
    Controle CHAR(12) NOT NULL
);
CREATE INDEX IF NOT EXISTS IX_ConhecimentoContaCorrente_Ctrc ON ConhecimentoContaCorrente (FilialLancamento, Controle);
CREATE TABLE IF NOT EXISTS ConhecimentoFrete (
    FilialLancamento CHAR(2) NOT NULL,
    Controle CHAR(12) NOT NULL
);
CREATE INDEX IF NOT EXISTS IX_ConhecimentoFrete_Ctrc ON ConhecimentoFrete (FilialLancamento, Controle);

-- The bill's history as older workstations wrote it.
CREATE TABLE IF NOT EXISTS ConhecimentoHistorico (
    FilialLancamento CHAR(2) NOT NULL,
    Controle CHAR(12) NOT NULL,
    Historico VARCHAR(255)
);
CREATE INDEX IF NOT EXISTS IX_ConhecimentoHistorico_Ctrc ON ConhecimentoHistorico (FilialLancamento, Controle);

-- The contents of an invoice the CT-e build reads per invoice.
ALTER TABLE ConhecimentoNotaFiscal ADD COLUMN Conteudo VARCHAR(60);
