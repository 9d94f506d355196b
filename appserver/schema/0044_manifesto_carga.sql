-- The MDF-e status texts the manifest screens show beside a manifest's CodigoDoErroMDFe ("000"
-- created, "997" cancelled here before sending, the rest as SEFAZ answers them).
INSERT INTO SpedErros (CodigoDoErro, Sped, DescricaoDoErro, Descricao, Categoria, ReEnvia) VALUES
    ('000', 'MDF-e', 'Aguardando Envio para o SEFAZ', 'Aguardando Envio para o SEFAZ', 'AGUARDANDO ENVIO', 'SIM'),
    ('100', 'MDF-e', 'Autorizado o uso do MDF-e', 'Autorizado o uso do MDF-e', 'AUTORIZADO', 'NAO'),
    ('101', 'MDF-e', 'Cancelamento de MDF-e homologado', 'Cancelamento de MDF-e homologado', 'CANCELADO', 'NAO'),
    ('103', 'MDF-e', 'Lote recebido com sucesso', 'Lote recebido com sucesso', 'EM PROCESSAMENTO', 'NAO'),
    ('104', 'MDF-e', 'Lote processado', 'Lote processado', 'EM PROCESSAMENTO', 'NAO'),
    ('105', 'MDF-e', 'Lote em processamento', 'Lote em processamento', 'EM PROCESSAMENTO', 'NAO'),
    ('132', 'MDF-e', 'Encerramento de MDF-e homologado', 'Encerramento de MDF-e homologado', 'ENCERRADO', 'NAO'),
    ('135', 'MDF-e', 'Evento registrado e vinculado a MDF-e', 'Evento registrado e vinculado a MDF-e', 'ENCERRADO', 'NAO'),
    ('204', 'MDF-e', 'Rejeição: Duplicidade de MDF-e', 'Rejeição: Duplicidade de MDF-e', 'DUPLICIDADE', 'NAO'),
    ('215', 'MDF-e', 'Rejeição: Falha no schema XML', 'Rejeição: Falha no schema XML', 'REJEICAO', 'SIM'),
    ('217', 'MDF-e', 'Rejeição: MDF-e não consta na base de dados da SEFAZ', 'Rejeição: MDF-e não consta na base de dados da SEFAZ', 'REJEICAO', 'SIM'),
    ('218', 'MDF-e', 'Rejeição: MDF-e já está cancelado na base de dados da SEFAZ', 'Rejeição: MDF-e já está cancelado na base de dados da SEFAZ', 'CANCELADO', 'NAO'),
    ('297', 'MDF-e', 'Rejeição: Assinatura difere do calculado', 'Rejeição: Assinatura difere do calculado', 'REJEICAO', 'SIM'),
    ('997', 'MDF-e', 'Manifesto Cancelado antes do Envio para o SEFAZ', 'Manifesto Cancelado antes do Envio para o SEFAZ', 'CANCELADO', 'NAO');
