-- Finding one bill of lading by its number and recording its delivery: the bill's delivery and
-- schedule columns, and the rows of neighbouring subsystems these screens read or write.
-- Tables and columns of subsystems not built yet are created here once, at their documented
-- sizes: billing (block codes, the invoice that holds a bill), the occurrences (series, client
-- series, the posted occurrence's own columns and history) and the manifests (the document that
-- holds a bill on its way). Their owners' issues extend them with ALTER TABLE and never create
-- them again.

-- The bill: when its delivery was entered, the scheduled delivery, the destination's fiscal
-- seal, the days the delivery took, and the emission date altered for delivery-efficiency
-- figures with the days counted from it (columns the screens used to add themselves).
ALTER TABLE CONHECIMENTO ADD COLUMN DataLactoDataDeEntrega DATETIME;
ALTER TABLE CONHECIMENTO ADD COLUMN Agendamento DATETIME;
ALTER TABLE CONHECIMENTO ADD COLUMN SeloFiscal CHAR(10);
ALTER TABLE CONHECIMENTO ADD COLUMN DiasGastosNaEntrega INTEGER;
ALTER TABLE CONHECIMENTO ADD COLUMN EmissaoAlterada DATETIME;
ALTER TABLE CONHECIMENTO ADD COLUMN DiasGastosNaEntregaAlterado INTEGER;

-- Billing: the description of each block code (codes "001" to "050" are the system's).
CREATE TABLE IF NOT EXISTS FATURAMENTOBLOQUEIO (
    CodigoDeBloqueio VARCHAR(3) NOT NULL,
    Descricao VARCHAR(60),
    Sistema VARCHAR(3),
    CONSTRAINT PK_FATURAMENTOBLOQUEIO PRIMARY KEY (CodigoDeBloqueio)
);

-- Billing: the invoice that charges the bill.
ALTER TABLE ContaReceberConhecimento ADD COLUMN Empresa CHAR(2);
ALTER TABLE ContaReceberConhecimento ADD COLUMN Fatura CHAR(8);
ALTER TABLE ContaReceberConhecimento ADD COLUMN SerieDaFatura VARCHAR(3);

-- Occurrences: the series of occurrence codes, and the series an EDI client reports in.
CREATE TABLE IF NOT EXISTS OCORRENCIASERIE (
    SerieDaOcorrencia CHAR(3) NOT NULL,
    Descricao VARCHAR(50),
    CONSTRAINT PK_OCORRENCIASERIE PRIMARY KEY (SerieDaOcorrencia)
);
ALTER TABLE OCORRENCIACLIENTE ADD COLUMN SerieDaOcorrencia CHAR(3);

-- Occurrences: the invoices and the delivery list an occurrence of a bill refers to.
ALTER TABLE ConhecimentoOcorrencia ADD COLUMN TodasNfs VARCHAR(25);
ALTER TABLE ConhecimentoOcorrencia ADD COLUMN Nfs VARCHAR(25);
ALTER TABLE ConhecimentoOcorrencia ADD COLUMN FilialRE VARCHAR(25);
ALTER TABLE ConhecimentoOcorrencia ADD COLUMN SerieRE VARCHAR(25);
ALTER TABLE ConhecimentoOcorrencia ADD COLUMN RelacaoDeEntregaRE VARCHAR(25);

-- Occurrences: the free-text history of a posted occurrence, read in Linha order.
CREATE TABLE IF NOT EXISTS ConhecimentoOcorrenciaHst (
    Filial VARCHAR(2) NOT NULL,
    Lancamento VARCHAR(12) NOT NULL,
    Linha VARCHAR(3) NOT NULL,
    Historico VARCHAR(100),
    CONSTRAINT PK_ConhecimentoOcorrenciaHst PRIMARY KEY (Filial, Lancamento, Linha)
);

-- Manifests: the document that holds a bill on its way (a trip manifest "EM VIAGEM").
ALTER TABLE ConhecimentoAEmbarcar ADD COLUMN Filial CHAR(2);
ALTER TABLE ConhecimentoAEmbarcar ADD COLUMN Serie VARCHAR(12);
ALTER TABLE ConhecimentoAEmbarcar ADD COLUMN Numero VARCHAR(8);
