#pragma once
// The statements of the two XML and PDF manager screens, in the dialect both engines speak.
// Names ignore case and accents through "semacento(a) like semacento(b)"; typed text goes in
// escaped (shell::EscapaLike, escape "\") between "%", so it is matched literally.

namespace cv::cte::consulta {

// The parties' first address of a contact kind, for a column of the rows and for the server's
// sending alike: the same rule picks the same address on both sides. Empty when there is none
// (a computed column, so the rows can be marked where it is missing).
#define CV_PRIMEIRO_CONTATO(cnpj, tipo) \
    "Coalesce((Select K.Contato from CLIENTECONTATO K where K.Cnpj=" cnpj " and K.TipoDeContato=" tipo " order by K.Contato LIMIT 1), '')"

// TForm_GerenciadorXMLePDF: the authorised ("100") and cancelled ("101") CT-e of the series "UNI"
// with their parties' "E-MAIL CTE" addresses and the bill's first invoice number. The kind's
// condition follows, then the order.
inline constexpr auto GerenciadorXMLePDF =
    "Select CTe.Controle as Marcada, CTe.FilialLancamento, F.Sigla, CTe.Controle, CTe.Conhecimento, CTe.DataDeEmissao, "
    "CTe.CnpjRemetente, CTe.CnpjDestinatario, CTe.CnpjResponsavelPeloFrete, Rem.RazaoSocial as Remetente, "
    "Des.RazaoSocial as Destinatario, Tom.RazaoSocial as Tomador, CTe.FreteTotal, CTe.FreteIcms, CTe.CTEAlterado, CTe.Percentual, "
    "CTe.CodigoDoErroCte, CTe.DACTE, CTe.NumeroDoRecibo, CTe.NumeroDoLote, CTe.NumeroDoProtocolo, CTe.XML_CTe, CTe.XMLFisco, "
    "CTe.ProtocoloDeCancelamento, CTe.XML_CTeCancelada, SE.DescricaoDoErro, CTe.VersaoManualCTe, CTe.SituacaoDaImpressaoDoCtrc, "
    CV_PRIMEIRO_CONTATO("Rem.Cnpj", ":TipoDeContato1") " as EmailRemetente, "
    CV_PRIMEIRO_CONTATO("Des.Cnpj", ":TipoDeContato1") " as EmailDestinatario, "
    CV_PRIMEIRO_CONTATO("Tom.Cnpj", ":TipoDeContato1") " as EmailTomador, "
    "Coalesce((Select N.NotaFiscal from ConhecimentoNotaFiscal N where N.FilialLancamento=CTe.FilialLancamento "
    "and N.Controle=CTe.Controle order by N.NotaFiscal LIMIT 1), '') as NFe "
    "from CONHECIMENTO CTe left join CLIENTE Rem on (CTe.CnpjRemetente=Rem.Cnpj) left join CLIENTE Des on (CTe.CnpjDestinatario=Des.Cnpj) "
    "left join CLIENTE Tom on (CTe.CnpjResponsavelPeloFrete=Tom.Cnpj) "
    "left join SpedErros SE on (CTe.CodigoDoErroCte=SE.CodigoDoErro and SE.Sped=:Sped) left join FILIAL F on (CTe.FilialLancamento=F.Filial) "
    "where (CTe.CodigoDoErroCte=:CodigoDoErroCte1 or CTe.CodigoDoErroCte=:CodigoDoErroCte2) and CTe.SerieDoConhecimento=:SerieDoConhecimento";
// "Razão Social": any part of the sender's, the recipient's or the taker's name.
inline constexpr auto GerenciadorPorRazaoSocial =
    " and ((semacento(Rem.RazaoSocial) like semacento(:Texto) ESCAPE '\\') or (semacento(Des.RazaoSocial) like semacento(:Texto) ESCAPE '\\')"
    " or (semacento(Tom.RazaoSocial) like semacento(:Texto) ESCAPE '\\'))";
inline constexpr auto GerenciadorPorCTe = " and CTe.Conhecimento=:Conhecimento";
// "NF-e": any shipper invoice the bill carries, not only the first one shown.
inline constexpr auto GerenciadorPorNFe =
    " and exists (Select 1 from ConhecimentoNotaFiscal N2 where N2.FilialLancamento=CTe.FilialLancamento and N2.Controle=CTe.Controle "
    "and N2.NotaFiscal=:NotaFiscal)";
inline constexpr auto GerenciadorPorControle = " and CTe.Controle=:Controle";
// "Cnpj/Cpf": the sender, the recipient or the taker.
inline constexpr auto GerenciadorPorCnpj =
    " and (CTe.CnpjRemetente=:Cnpj or CTe.CnpjDestinatario=:Cnpj or CTe.CnpjResponsavelPeloFrete=:Cnpj)";
// "Fatura": the receivable that bills it.
inline constexpr auto GerenciadorPorFatura =
    " and exists (Select 1 from ContaReceberConhecimento CRC where CRC.FilialLancamento=CTe.FilialLancamento and CRC.Controle=CTe.Controle "
    "and CRC.Fatura=:Fatura)";
inline constexpr auto GerenciadorNoPeriodo = " and CTe.DataDeEmissao between :Inicio and :Fim";
inline constexpr auto OrdemDoGerenciador = " order by CTe.CnpjRemetente, CTe.DataDeEmissao, CTe.Controle";

// TForm_GerenciaXML: one row per bill of lading billed by a receivable (fatura) issued in the
// period, with the receivable and its client (the sacado) and the client's billing address and
// collection phone. A receivable counts while one of its instalments is not cancelled; the
// "Enviadas" filter (a LIKE pattern: "NAO%", "SIM%" or "%") reads the e-mail flag of those
// instalments, an empty flag being "NAO". The kind's condition follows, then the order.
inline constexpr auto GerenciaXML =
    "Select C.Controle as Marcada, C.DACTE, C.FilialLancamento, C.Controle, C.Conhecimento, C.SerieDoConhecimento, C.DataDeEmissao, "
    "R.RazaoSocial as RazaoRemetente, D.RazaoSocial as RazaoDestinatario, C.ValorDaNota, C.CifFob, C.Volumes, C.Peso, C.FreteTotal, "
    "C.XML_CTe, C.CodigoDoErroCte, C.VersaoManualCTe, C.SituacaoDaImpressaoDoCtrc, Fat.Empresa, Fat.Fatura, Fat.SerieDaFatura, "
    "Fat.Emissao, Cli.Cnpj as CnpjSacado, Cli.RazaoSocial as Sacado, "
    CV_PRIMEIRO_CONTATO("Cli.Cnpj", ":TipoDeContato1") " as EmailFaturamento, "
    CV_PRIMEIRO_CONTATO("Cli.Cnpj", ":TipoDeContato2") " as TelefoneDeCobranca "
    "from ContaReceberConhecimento CRC "
    "join CONHECIMENTO C on (C.FilialLancamento=CRC.FilialLancamento and C.Controle=CRC.Controle) "
    "join ContaReceber Fat on (Fat.Empresa=CRC.Empresa and Fat.Fatura=CRC.Fatura and Fat.SerieDaFatura=CRC.SerieDaFatura) "
    "left join CLIENTE Cli on (Fat.Cnpj=Cli.Cnpj) left join CLIENTE R on (C.CnpjRemetente=R.Cnpj) "
    "left join CLIENTE D on (C.CnpjDestinatario=D.Cnpj) "
    "where Fat.Emissao between :Inicio and :Fim and exists (Select 1 from ContaReceberDuplicata Dup where Dup.Empresa=Fat.Empresa "
    "and Dup.Fatura=Fat.Fatura and Dup.SerieDaFatura=Fat.SerieDaFatura and Coalesce(Dup.SituacaoDaDuplicata, '')<>:SituacaoDaDuplicata "
    "and Coalesce(Dup.EnviadaPorEmail, 'NAO') like :EnviadaPorEmail)";
inline constexpr auto GerenciaPorSacado = " and semacento(Cli.RazaoSocial) like semacento(:Texto) ESCAPE '\\'";
inline constexpr auto GerenciaPorCnpj = " and Cli.Cnpj=:Texto";
inline constexpr auto OrdemDaGerencia = " order by Fat.Empresa, Fat.Fatura, Fat.SerieDaFatura, C.FilialLancamento, C.Conhecimento";

// The parties' addresses of one bill, as the manager's rows show them (the server's sending).
inline constexpr auto EnderecosDasPartesDoCTe =
    "Select " CV_PRIMEIRO_CONTATO("CTe.CnpjRemetente", ":TipoDeContato1") " as EmailRemetente, "
    CV_PRIMEIRO_CONTATO("CTe.CnpjDestinatario", ":TipoDeContato1") " as EmailDestinatario, "
    CV_PRIMEIRO_CONTATO("CTe.CnpjResponsavelPeloFrete", ":TipoDeContato1") " as EmailTomador, "
    "CTe.Conhecimento, CTe.DataDeEmissao, CTe.CodigoDoErroCte, CTe.SerieDoConhecimento from CONHECIMENTO CTe "
    "where CTe.FilialLancamento=:FilialLancamento and CTe.Controle=:Controle";

// The live duplicatas of one invoice with their nosso número and the wallet of their bearer's
// first boleto setting (the manager's boleto send).
inline constexpr auto BoletosDaFatura =
    "Select Dup.Ordem, Dup.NossoNumero, (Select CBB.Carteira from ContaBancariaBloqueto CBB where CBB.CodigoDaConta=Dup.Portador "
    "Order by CBB.Sequencia LIMIT 1) as Carteira from ContaReceberDuplicata Dup where Dup.Empresa=:Empresa and "
    "Dup.SerieDaFatura=:SerieDaFatura and Dup.Fatura=:Fatura and Coalesce(Dup.SituacaoDaDuplicata, '')<>:Cancelada Order by Dup.Ordem";

#undef CV_PRIMEIRO_CONTATO

} // namespace cv::cte::consulta
