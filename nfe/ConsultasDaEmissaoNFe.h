#pragma once
// The SQL texts of the carrier's own NF-e (issue, maintenance, the accountant's XML), in the
// dialect both engines take: parameters by name, dates as parameters.

namespace cv::nfe {

// The screens' menu names and the providers the server's searches set, shared by both sides.
inline constexpr auto TelaEmissaoNFe = "Form_NfImprimeNFE2";
inline constexpr auto TelaConsultaNFe = "Form_ConsultaNFe";
inline constexpr auto TelaEnvioXmlNFeContador = "Form_EnvioXMLNFeContador";
inline constexpr auto ProviderEmissaoNFe = "DataSetProvider_EmissaoNFe";
inline constexpr auto ProviderConsultaNFe = "DataSetProvider_ConsultaNFe";

} // namespace cv::nfe

namespace cv::nfe::consulta {

// The authority's codes under which an NF-e is no longer the clerk's to send again: authorised,
// denied, cancelled, voided, and a batch the authority took and has not answered yet.
#define CV_NFE_SITUACOES_FINAIS "'100','101','102','103','105','110','135','155','301','302'"

// The columns of both screens' grids, of the invoices of one branch.
inline constexpr auto ColunasDaNFe =
    "Select N.FilialLancamento, N.Controle, N.Emissao, N.NotaFiscal, N.SerieNFe, N.SerieDaNotaFiscal, N.Destinatario, "
    "D.RazaoSocial as NomeDoDestinatario, D.Uf as UfDoDestinatario, N.ChaveNFe, N.CodigoSituacaoNFe, N.SituacaoNFe, "
    "N.ProtocoloNFe, N.ErroNFe, N.NumeroDoLote, N.CodigoDaCampanhaVRK, "
    "(Select Sum(I.TotalDoItem) from NOTAFISCALDESAIDAITEM I where I.FilialLancamento=N.FilialLancamento and "
    "I.Controle=N.Controle) as ValorDaNota "
    "from NOTAFISCALDESAIDA N left join CLIENTE D on (D.Cnpj=N.Destinatario) ";

// The issue screen: the branch's unprinted invoices of the period still waiting for an NF-e.
inline constexpr auto AguardandoNFe =
    "where N.Filial=:Filial and N.Situacao='AGUARDANDO IMPRESSAO' and N.Emissao>=:Inicio and N.Emissao<:Fim and "
    "Coalesce(N.CodigoSituacaoNFe, '') not in (" CV_NFE_SITUACOES_FINAIS ") order by N.Emissao, N.Controle";

// The invoice as the NF-e is built from it, locked by the caller.
inline constexpr auto NotaDaNFe =
    "Select N.Filial, N.Situacao, N.NotaFiscal, N.SerieNFe, N.ChaveNFe, N.CodigoSituacaoNFe, N.Emissao, N.Destinatario, "
    "N.Cliente, N.Observacao, N.CifFob, N.ProtocoloNFe, N.TextoXML, N.NumeroDoLote, N.ReciboNFe, N.SequenciaCartaCorrecaoNFe "
    "from NOTAFISCALDESAIDA N where N.FilialLancamento=:FilialLancamento and N.Controle=:Controle";

inline constexpr auto ItensDaNFe =
    "Select I.CodigoDoProduto, Coalesce(P.Descricao, V.DescricaoDoProduto, I.CodigoDoProduto), I.Unidade, I.Quantidade, "
    "I.ValorUnitario, I.TotalDoItem, I.AliquotaDeIcms, I.Icms "
    "from NOTAFISCALDESAIDAITEM I left join PRODUTO P on (P.Filial=:Filial and P.CodigoDoProduto=I.CodigoDoProduto) "
    "left join ProdutoVRK V on (V.Filial=:Filial and V.CodigoDoProduto=I.CodigoDoProduto) "
    "where I.FilialLancamento=:FilialLancamento and I.Controle=:Controle order by I.Sequencia";

inline constexpr auto CfopDaNFe =
    "Select Cfop from NOTAFISCALDESAIDACFOP where FilialLancamento=:FilialLancamento and Controle=:Controle order by Cfop";

// The emitter: the branch, its company's name and its city's code.
inline constexpr auto EmitenteDaNFe =
    "Select F.Cnpj, E.RazaoSocial, F.Inscricao, F.Endereco, F.Numero, F.Bairro, C.CodigoIBGE, F.Cidade, F.Uf, F.Cep, F.Fone, "
    "F.Ambiente, F.OptanteSimplesNacional, Coalesce(N.SerieNFe, '1'), Coalesce(N.VersaoNFe, '3.10'), "
    "Coalesce(N.NaturezaDaOperacao, 'VENDA'), Coalesce(N.Ncm, '00') "
    "from FILIAL F left join EMPRESA E on (E.Empresa=F.Empresa) left join CIDADE C on (C.Cidade=F.Cidade and C.Uf=F.Uf) "
    "left join FilialNFe N on (N.Filial=F.Filial) where F.Filial=:Filial";

inline constexpr auto DestinatarioDaNFe =
    "Select D.Cnpj, D.RazaoSocial, D.Inscricao, D.Endereco, D.Numero, D.Bairro, C.CodigoIBGE, D.Cidade, D.Uf, D.Cep "
    "from CLIENTE D left join CIDADE C on (C.Cidade=D.Cidade and C.Uf=D.Uf) where D.Cnpj=:Cnpj";

inline constexpr auto GravaMontagem =
    "Update NOTAFISCALDESAIDA set SerieNFe=:SerieNFe, ChaveNFe=:ChaveNFe, ErroNFe=:ErroNFe "
    "where FilialLancamento=:FilialLancamento and Controle=:Controle";

inline constexpr auto GravaEnvio =
    "Update NOTAFISCALDESAIDA set TextoXML=:TextoXML, NumeroDoLote=:NumeroDoLote, ReciboNFe=:ReciboNFe, "
    "CodigoSituacaoNFe=:Codigo, SituacaoNFe=:Texto, DataSituacaoNFe=:Agora, ErroNFe=Null "
    "where FilialLancamento=:FilialLancamento and Controle=:Controle";

// The authority's answer of one NF-e: the code and the text it gave, the protocol it carries.
inline constexpr auto GravaSituacao =
    "Update NOTAFISCALDESAIDA set CodigoSituacaoNFe=:Codigo, SituacaoNFe=:Texto, DataSituacaoNFe=:Agora "
    "where FilialLancamento=:FilialLancamento and Controle=:Controle";
inline constexpr auto GravaAutorizacao =
    "Update NOTAFISCALDESAIDA set CodigoSituacaoNFe=:Codigo, SituacaoNFe=:Texto, DataSituacaoNFe=:Agora, ProtocoloNFe=:Protocolo, "
    "TextoXML=:TextoXML where FilialLancamento=:FilialLancamento and Controle=:Controle";
inline constexpr auto GravaCancelamento =
    "Update NOTAFISCALDESAIDA set CodigoSituacaoNFe=:Codigo, SituacaoNFe=:Texto, DataSituacaoNFe=:Agora, "
    "ProtocoloCancelamentoNFe=:Protocolo, XmlCancelamentoNFe=:Xml where FilialLancamento=:FilialLancamento and Controle=:Controle";
inline constexpr auto GravaCartaDeCorrecao =
    "Update NOTAFISCALDESAIDA set SequenciaCartaCorrecaoNFe=:Sequencia, ProtocoloCartaCorrecaoNFe=:Protocolo, "
    "XmlCartaCorrecaoNFe=:Xml where FilialLancamento=:FilialLancamento and Controle=:Controle";

// A voided number leaves the invoice without it: a later send numbers it anew.
inline constexpr auto GravaInutilizacao =
    "Insert into NFeInutilizada (Filial, SerieNFe, NotaFiscal, FilialLancamento, Controle, Protocolo, Justificativa, "
    "XmlInutilizacao, Data, Usuario) values (:Filial, :SerieNFe, :NotaFiscal, :FilialLancamento, :Controle, :Protocolo, "
    ":Justificativa, :Xml, :Agora, :Usuario)";
inline constexpr auto LiberaNumeroInutilizado =
    "Update NOTAFISCALDESAIDA set NotaFiscal=Null, ChaveNFe=Null, TextoXML=Null, NumeroDoLote=Null, ReciboNFe=Null, "
    "CodigoSituacaoNFe=Null, SituacaoNFe=:Texto, DataSituacaoNFe=:Agora where FilialLancamento=:FilialLancamento and Controle=:Controle";

inline constexpr auto NotasDoRecibo =
    "Select Controle, ChaveNFe, TextoXML from NOTAFISCALDESAIDA where Filial=:Filial and ReciboNFe=:ReciboNFe "
    "and CodigoSituacaoNFe in ('103','105')";

// The maintenance search; the criteria are appended by the server, each one a parameter.
inline constexpr auto ConsultaNFe = "where N.Filial=:Filial and N.ChaveNFe is not Null";

// The accountant's XML: the period's authorised and cancelled NF-e of the branch.
inline constexpr auto XmlDoContador =
    "Select NotaFiscal, ChaveNFe, CodigoSituacaoNFe, TextoXML, XmlCancelamentoNFe from NOTAFISCALDESAIDA "
    "where Filial=:Filial and Emissao>=:Inicio and Emissao<:Fim and CodigoSituacaoNFe in ('100','101','135','155') "
    "and TextoXML is not Null order by NotaFiscal";

}  // namespace cv::nfe::consulta
