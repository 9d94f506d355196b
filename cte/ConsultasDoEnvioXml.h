#pragma once
// The statements of the CT-e XML screens for the accountant and the service takers, in the
// dialect both engines speak.

namespace cv::cte::consulta {

// The branch's authorised ("100") and cancelled ("101") CT-e, rows awaiting print left out,
// filtered by the accountant's sent flag (a LIKE pattern: "SIM", "NAO" or "%"). One of the
// three conditions below follows, then the order.
inline constexpr auto EnvioXmlContador =
    "Select C.VersaoManualCTe, C.XML_CTeCancelada, C.FreteTotal, C.CodigoDoErroCte, C.DACTE, C.FilialLancamento, C.Controle, "
    "C.SituacaoDaImpressaoDoCtrc, C.Controle as Marcada, C.Conhecimento, C.DataDeEmissao, Rem.RazaoSocial as Remetente, "
    "Des.RazaoSocial as Destinatario, C.XML_Cte, C.XMLContadorEnviado, S.DescricaoDoErro from CONHECIMENTO C "
    "left join CLIENTE Rem on (C.CnpjRemetente=Rem.Cnpj) left join CLIENTE Des on (C.CnpjDestinatario=Des.Cnpj) "
    "left join SpedErros S on (S.CodigoDoErro=C.CodigoDoErroCte and S.Sped=:Sped) "
    "where C.FilialLancamento=:FilialLancamento and (C.CodigoDoErroCte=:CodigoDoErroCte1 or C.CodigoDoErroCte=:CodigoDoErroCte2) "
    "and C.XMLContadorEnviado like :XMLContadorEnviado and C.SituacaoDaImpressaoDoCtrc<>:SituacaoDaImpressaoDoCtrc";
// "Cadastrados Hoje" and "Por Período": the emission within the day(s), whatever its time.
inline constexpr auto EnvioXmlNoPeriodo = " and C.DataDeEmissao between :Inicio and :Fim";
inline constexpr auto EnvioXmlPorConhecimento = " and C.Conhecimento=:Conhecimento";
inline constexpr auto OrdemDoEnvioXml = " order by C.Conhecimento";

// The voided numbers ("102") of the branch's "UNI" series emitted in the period.
inline constexpr auto InutilizadosDoContador =
    "Select Conhecimento from CONHECIMENTO where FilialLancamento=:FilialLancamento and SerieDoConhecimento=:SerieDoConhecimento "
    "and DataDeEmissao between :Inicio and :Fim and CodigoDoErroCte=:CodigoDoErroCte order by Conhecimento";

// The branches of the list: every one but the franchise row "FR".
inline constexpr auto FiliaisDoEnvioXml = "Select Filial, Sigla from FILIAL where Filial<>:Filial order by Filial";
inline constexpr auto EmailDoContador = "Select EmailContador from FILIAL where Filial=:Filial";
inline constexpr auto CnpjDaFilialDoContador = "Select Cnpj from FILIAL where Filial=:Filial";

// The takers of the branch's authorised CT-e emitted in the period, filtered by the taker's sent
// flag, with their "E-MAIL CTE" addresses: one row per address, a taker without one once.
inline constexpr auto TomadoresDoEnvioXml =
    "Select Distinct C.CodigoDoErroCte as Marcada, C.FilialLancamento, C.CodigoDoErroCte, C.CnpjResponsavelPeloFrete, "
    "T.RazaoSocial as Tomador, Coalesce(CC.Contato, '') as Contato from CONHECIMENTO C left join CLIENTE T on (C.CnpjResponsavelPeloFrete=T.Cnpj) "
    "left join CLIENTECONTATO CC on (T.Cnpj=CC.Cnpj and CC.TipoDeContato=:TipoDeContato) "
    "where C.FilialLancamento=:FilialLancamento and C.CodigoDoErroCte=:CodigoDoErroCte and C.XMLTomadorEnviado like :XMLTomadorEnviado "
    "and C.DataDeEmissao between :Inicio and :Fim order by Tomador, Contato";

// The printed authorised CT-e of one taker in the period, with the same sent filter.
inline constexpr auto CTeDoTomador =
    "Select C.VersaoManualCTe, C.FreteTotal, C.CodigoDoErroCte, C.SituacaoDaImpressaoDoCtrc, C.DACTE, C.FilialLancamento, C.Controle, "
    "C.Conhecimento, C.DataDeEmissao, C.XML_CTe, Des.RazaoSocial, C.XMLTomadorEnviado from CONHECIMENTO C "
    "left join CLIENTE Des on (C.CnpjDestinatario=Des.Cnpj) where C.FilialLancamento=:FilialLancamento "
    "and C.CodigoDoErroCte=:CodigoDoErroCte and C.DataDeEmissao between :Inicio and :Fim "
    "and C.CnpjResponsavelPeloFrete=:CnpjResponsavelPeloFrete and C.XMLTomadorEnviado like :XMLTomadorEnviado "
    "and C.SituacaoDaImpressaoDoCtrc=:SituacaoDaImpressaoDoCtrc order by C.Conhecimento";

} // namespace cv::cte::consulta
