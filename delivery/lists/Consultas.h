#pragma once
// The delivery lists' named SQL texts: the entry screens' and the server's.

namespace cv::delivery::consulta {

// The list as DataSetProvider_RENova serves it, and its three details.
inline constexpr auto RelacaoDeEntregaNova =
    "Select Filial, Serie, RelacaoDeEntrega, Emissao, Placa, Motorista, Proprietario, TitularRPA, CodigoTabelaPagto, "
    "CodigoDoPeriodo, InicioDoPeriodo, FimDoPeriodo, TipoDeVeiculo, Situacao, Usuario, Descricao, NomeDoMotorista, "
    "SegundaPlaca, Conferente, Ajudante, FilialContrato, ControleContrato from RelacaoDeEntrega where Filial=:Filial and "
    "Serie=:Serie and RelacaoDeEntrega=:RelacaoDeEntrega";
// A branch's lists of one series in one state, newest first (the service centre's open lists).
// Destino is where the list's goods go: the partner carrier running it, else its own branch.
inline constexpr auto ListasDaFilialNaSituacao =
    "Select R.Filial, R.Serie, R.RelacaoDeEntrega, R.Emissao, R.Placa, R.Motorista, R.Proprietario, R.TitularRPA, "
    "R.CodigoTabelaPagto, R.CodigoDoPeriodo, R.InicioDoPeriodo, R.FimDoPeriodo, R.TipoDeVeiculo, R.Situacao, R.Usuario, "
    "R.Descricao, R.NomeDoMotorista, R.SegundaPlaca, R.Conferente, R.Ajudante, R.FilialContrato, R.ControleContrato, "
    "Coalesce(Coalesce(P.Fantasia, P.RazaoSocial), F.Sigla) as Destino from RelacaoDeEntrega R left join Cliente P on "
    "(P.Cnpj=R.CnpjParceiro) left join Filial F on (F.Filial=R.Filial) where R.Filial=:Filial and R.Serie=:Serie and "
    "R.Situacao=:Situacao Order by R.Emissao Desc, R.RelacaoDeEntrega Desc";
inline constexpr auto ObservacoesDaRE =
    "Select Filial, Serie, RelacaoDeEntrega, Linha, Observacao from RelacaoDeEntregaObs where Filial=:Filial and "
    "Serie=:Serie and RelacaoDeEntrega=:RelacaoDeEntrega Order By Linha";
inline constexpr auto ConhecimentosDaRE =
    "Select L.Filial, L.Serie, L.RelacaoDeEntrega, L.FilialLancamento, L.Controle, L.FilialOrigem, L.SerieDoConhecimento, "
    "L.Conhecimento, L.NotaFiscal, L.Volumes, L.Peso, L.ValorDaNota, (Select D.Cidade || '-' || D.Uf from Conhecimento C inner "
    "join Cliente D on (D.Cnpj=C.CnpjDestinatario) where C.FilialLancamento=L.FilialLancamento and C.Controle=L.Controle) as "
    "Cidade from RelacaoDeEntregaConhecimento L where L.Filial=:Filial and L.Serie=:Serie and L.RelacaoDeEntrega=:RelacaoDeEntrega";
inline constexpr auto ColetasDaRE =
    "Select Filial, Serie, RelacaoDeEntrega, FilialLancamento, Controle, FilialOrigem, Coleta, CnpjRemetente, Peso, Volumes, "
    "SituacaoImpressao, SituacaoDaColeta, Remetente from RelacaoDeEntregaColeta where Filial=:Filial and Serie=:Serie and "
    "RelacaoDeEntrega=:RelacaoDeEntrega";

// The vehicle as the entry screens check it.
inline constexpr auto ConsultaVeiculo =
    "Select V.Placa, T.Descricao, M.Nome NomeMotorista, V.Motorista, V.Proprietario, V.Tipo, V.TitularRPA, V.VeiculoAtivo, "
    "P.Nome NomeProprietario, V.ProprioParticular from Veiculo V left join VeiculoTipo T on (T.Tipo=V.Tipo) left join "
    "MotoristaProprietario M on (M.CnpjCpf=V.Motorista) left join MotoristaProprietario P on (P.CnpjCpf=V.Proprietario) "
    "where V.Placa=:Placa";
inline constexpr auto TabelasDePagamento =
    "Select Filial, Codigo, TipoDeVeiculo, Descricao, Diaria from TabelaPagamentoAutonomos where Filial=:Filial and "
    "TipoDeVeiculo=:Tipo Order By Codigo";

// Lists of a branch that hold a vehicle back: awaiting printing or printed.
inline constexpr auto ListasAbertasDoVeiculo =
    "Select Count(*) from RelacaoDeEntrega where Filial=:Filial and Placa=:Placa and (Situacao='DOCUMENTO IMPRESSO' or "
    "Situacao='AGUARDANDO IMPRESSAO')";
inline constexpr auto LimiteDaFilial = "Select QuantidadeDeRE from Filial where Filial=:Filial";
inline constexpr auto InstalacaoDaFilial =
    "Select E.NomeFantasia from Filial F inner join Empresa E on (E.Empresa=F.Empresa) where F.Filial=:Filial";
inline constexpr auto EstadoDaRE =
    "Select Situacao, FilialContrato, Placa from RelacaoDeEntrega where Filial=:Filial and Serie=:Serie and "
    "RelacaoDeEntrega=:RelacaoDeEntrega";
inline constexpr auto ItensDaRE =
    "Select (Select Count(*) from RelacaoDeEntregaConhecimento where Filial=:Filial and Serie=:Serie and "
    "RelacaoDeEntrega=:RelacaoDeEntrega) + (Select Count(*) from RelacaoDeEntregaColeta where Filial=:Filial and "
    "Serie=:Serie and RelacaoDeEntrega=:RelacaoDeEntrega)";
inline constexpr auto ReciboDaRE =
    "Select Count(*) from RPARelacaoDeEntrega where FilialRelacaoDeEntrega=:Filial and SerieRelacaoDeEntrega=:Serie and "
    "RelacaoDeEntrega=:RelacaoDeEntrega";

// Boarding state of the list's bills.
inline constexpr auto EmbarqueDoConhecimento =
    "Select Situacao, Filial, Serie, Numero from ConhecimentoAEmbarcar where FilialLancamento=:FilialLancamento and "
    "Controle=:Controle";
inline constexpr auto EmbarcaNaRE =
    "Update ConhecimentoAEmbarcar set Situacao='EM ENTREGA', Filial=:Filial, Serie=:Serie, Numero=:Numero where "
    "FilialLancamento=:FilialLancamento and Controle=:Controle";
// Back to waiting at the list's branch, only while this list holds it.
inline constexpr auto DesembarcaDaRE =
    "Update ConhecimentoAEmbarcar set Situacao='AGUARDANDO ENTREGA', FilialAtual=:Filial, Filial=NULL, Serie=NULL, "
    "Numero=NULL where FilialLancamento=:FilialLancamento and Controle=:Controle and Situacao='EM ENTREGA' and "
    "Filial=:Filial and Serie=:Serie and Numero=:Numero";
inline constexpr auto DesembarcaARE =
    "Update ConhecimentoAEmbarcar set Situacao='AGUARDANDO ENTREGA', FilialAtual=:Filial, Filial=NULL, Serie=NULL, "
    "Numero=NULL where Situacao='EM ENTREGA' and Filial=:Filial and Serie=:Serie and Numero=:Numero";

inline constexpr auto LiberaRE =
    "Update RelacaoDeEntrega set Situacao='AGUARDANDO IMPRESSAO' where Filial=:Filial and Serie=:Serie and "
    "RelacaoDeEntrega=:RelacaoDeEntrega and Situacao='DOCUMENTO IMPRESSO'";
inline constexpr auto ColetaDaRE =
    "Select Count(*) from RelacaoDeEntregaColeta where Filial=:Filial and Serie=:Serie and RelacaoDeEntrega=:RelacaoDeEntrega "
    "and FilialLancamento=:FilialLancamento and Controle=:Controle";
inline constexpr auto GravaPesoDaColeta =
    "Update Coleta set Peso=:Peso where FilialLancamento=:FilialLancamento and Controle=:Controle";

// The entry screen's consultation: the branch's lists, followed by the condition of the search
// (the driver's name is the list's own driver's).
inline constexpr auto ConsultaDaRE =
    "Select RE.Filial, RE.Serie,RE.RelacaoDeEntrega,RE.Emissao,RE.Placa,RE.Situacao,M.Nome from RELACAODEENTREGA RE left join "
    "MOTORISTAPROPRIETARIO M on (M.CnpjCpf=Re.Motorista) left join VEICULO V on (V.Placa=RE.Placa) where RE.Filial=:P0 and ";
// The lists that hold a vehicle back at the branch, less the one on screen.
inline constexpr auto ListasDoVeiculoNaTela =
    "Select Filial from RelacaoDeEntrega where Filial=:P0 and Placa=:P1 and (Situacao=:P2 or Situacao=:P3) and not "
    "(Serie=:P4 and RelacaoDeEntrega=:P5)";

// The release screen's two queries.
inline constexpr auto ContratoDaRE =
    "Select FilialContrato from RelacaoDeEntrega where Filial=:Filial and Serie=:Serie and RelacaoDeEntrega=:RelacaoDeEntrega";
inline constexpr auto RELiberar =
    "Select Filial,Serie,RelacaoDeEntrega,Emissao,Placa,Situacao from RELACAODEENTREGA where Filial=:P0 and Serie=:P1 and "
    "RelacaoDeEntrega=:P2";

// The driver look-up: drivers only, never owners only.
inline constexpr auto SoMotoristas =
    "Select CnpjCpf,Nome from MOTORISTAPROPRIETARIO where Nome Like :Nome ESCAPE '\\' and "
    "(ProprietarioMotoristaAmbos=:ProprietarioMotoristaAmbos1 or ProprietarioMotoristaAmbos=:ProprietarioMotoristaAmbos2) "
    "Order by Nome";

} // namespace cv::delivery::consulta
