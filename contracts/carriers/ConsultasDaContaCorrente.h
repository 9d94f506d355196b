#pragma once
// The named statements of the carriers' current account, its statements and posting codes.

namespace cv::contracts::carriers::consulta {

// The movement list: movements with their holder, vehicle, make, type and owner. A movement
// without a delivery list, vehicle kind or holder name is found by "%" too.
inline constexpr auto MovimentosDeAutonomo =
    "Select MA.*, Pro.Nome as NomeProprietario, Mar.Descricao as Marca, Tip.Descricao as Tipo, Tit.Nome as NomeTitular, "
    "Vei.ProprioParticular from MOVIMENTODEAUTONOMO MA "
    "left join MOTORISTAPROPRIETARIO Tit on (Tit.CnpjCpf=MA.Titular) left join VEICULO Vei on (Vei.Placa=MA.Veiculo) "
    "left join VEICULOMARCA Mar on (Mar.Marca=Vei.Marca) left join VEICULOTIPO Tip on (Tip.Tipo=Vei.Tipo) "
    "left join MOTORISTAPROPRIETARIO Pro on (Pro.CnpjCpf=Vei.Proprietario) "
    "where MA.FilialLancamento like :Filial and MA.Situacao like :Situacao and COALESCE(Tit.Nome,'') like :NomeTitular "
    "and COALESCE(MA.Titular,'') like :Titular and COALESCE(MA.RelacaoDeEntrega,'') like :RelacaoDeEntrega "
    "and COALESCE(Vei.ProprioParticular,'') like :ProprioParticular Order by MA.FilialLancamento, MA.Lancamento";

// A movement's items with their code's kind and description, in their order.
inline constexpr auto ItensDoMovimento =
    "Select MAC.*, CCPF.DebitoCredito, CCPF.Descricao from MOVIMENTODEAUTONOMOCC MAC "
    "left join CONTACORRENTEPARAFRETE CCPF on (CCPF.CodigoDoLancamento=MAC.CodigoDoLancamento) "
    "where MAC.FilialLancamento=:FilialLancamento and MAC.Lancamento=:Lancamento Order by MAC.Sequencia";

// The posting codes of one kind (the register's list).
inline constexpr auto CodigosDoTipo = "Select * from CONTACORRENTEPARAFRETE where TipoLancamento=:TipoLancamento";
// The user codes above a code (the item grid: "050"; the automatic posting: from "051").
inline constexpr auto CodigosAcimaDe =
    "Select CodigoDoLancamento,DebitoCredito,Descricao From CONTACORRENTEPARAFRETE where CodigoDoLancamento>:CodigoDoLancamento "
    "Order by CodigoDoLancamento";
inline constexpr auto CodigoDaContaCorrente =
    "Select DebitoCredito, Descricao From CONTACORRENTEPARAFRETE where CodigoDoLancamento=:P0 and TipoLancamento=:P1";

// The holder and the vehicle checks of the maintenance page.
inline constexpr auto TitularPorDocumento = "Select CnpjCpf,Nome,CNHCategoria from MOTORISTAPROPRIETARIO where CnpjCpf=:P0";
inline constexpr auto VeiculoDoTitular =
    "Select Vei.Placa, Vei.Motorista, Vei.Proprietario, Mot.Nome as NomeMotorista, Pro.Nome as NomeProprietario, "
    "Mar.Descricao as Marca, Tip.Descricao as Tipo from VEICULO Vei "
    "left join MOTORISTAPROPRIETARIO Mot on (Mot.CnpjCpf=Vei.Motorista) left join MOTORISTAPROPRIETARIO Pro on (Pro.CnpjCpf=Vei.Proprietario) "
    "left join VEICULOTIPO Tip on (Tip.Tipo=Vei.Tipo) left join VEICULOMARCA Mar on (Mar.Marca=Vei.Marca) "
    "where Vei.Placa like :Placa and (Vei.Motorista like :Cnpj or Vei.Proprietario like :Cnpj)";

// The movement statement: the movement with its holder's phones, and its items up to a date.
inline constexpr auto MovimentoParaImpressao =
    "Select distinct MA.*, Pro.Nome as NomeProprietario, Mar.Descricao as Marca, Tip.Descricao as Tipo, Tit.Nome as NomeTitular, "
    "Tit.Telefone, Tit.Celular from MOVIMENTODEAUTONOMO MA "
    "left join MOTORISTAPROPRIETARIO Tit on (Tit.CnpjCpf=MA.Titular) left join VEICULO Vei on (Vei.Placa=MA.Veiculo) "
    "left join VEICULOMARCA Mar on (Mar.Marca=Vei.Marca) left join VEICULOTIPO Tip on (Tip.Tipo=Vei.Tipo) "
    "left join MOTORISTAPROPRIETARIO Pro on (Pro.CnpjCpf=Vei.Proprietario) "
    "where MA.FilialLancamento=:FilialLancamento and MA.Lancamento=:Lancamento";
inline constexpr auto ItensParaImpressao =
    "Select MAC.FilialLancamento, MAC.Lancamento, MAC.CodigoDoLancamento, MAC.DataDoLancamento, MAC.Debito, MAC.Credito, "
    "MAC.Observacao, MAC.FilialCVF, MAC.ControleCVF, CCPF.Descricao, CCPF.DebitoCredito, CCPF.TipoLancamento "
    "from MOVIMENTODEAUTONOMOCC MAC left join CONTACORRENTEPARAFRETE CCPF on (CCPF.CodigoDoLancamento=MAC.CodigoDoLancamento) "
    "where MAC.FilialLancamento=:FilialLancamento and MAC.Lancamento=:Lancamento and MAC.DataDoLancamento<=:DataFinal "
    "Order by MAC.FilialLancamento, MAC.Lancamento, MAC.DataDoLancamento, MAC.Sequencia";

// The branch's carrier statement for a period of the delivery lists' emission or of the
// entries' dates. The holder is a prefix whose own % and _ are escaped.
#define CV_EXTRATO_AUTONOMO(periodo)                                                                                                    \
    "Select MA.Veiculo, MA.Periodo, MA.Titular, MA.Situacao, MA.Filial, MA.Serie, MA.RelacaoDeEntrega, MAC.*, MA.InicioDoPeriodo, "     \
    "M.Nome, CCPF.DebitoCredito, CCPF.Descricao as DescricaoDoLancamento from MOVIMENTODEAUTONOMO MA "                                  \
    "left join MOVIMENTODEAUTONOMOCC MAC on (MAC.FilialLancamento=MA.FilialLancamento and MAC.Lancamento=MA.Lancamento) "               \
    "left join MOTORISTAPROPRIETARIO M on (M.CnpjCpf=MA.Titular) "                                                                      \
    "left join CONTACORRENTEPARAFRETE CCPF on (CCPF.CodigoDoLancamento=MAC.CodigoDoLancamento and CCPF.TipoLancamento='RPA') "          \
    "left join RELACAODEENTREGA RE on (RE.Filial=MA.Filial and RE.Serie=MA.Serie and RE.RelacaoDeEntrega=MA.RelacaoDeEntrega) "        \
    "where (MA.FilialLancamento=:Filial) and (" periodo " between :DataInicial and :DataFinal) and (MA.Veiculo like :Veiculo) "         \
    "and (MA.Titular like :Titular ESCAPE '\\') Order By M.Nome, MA.Veiculo, MAC.Lancamento, MAC.Sequencia "
inline constexpr auto ExtratoPorEmissaoDaRelacao = CV_EXTRATO_AUTONOMO("RE.Emissao");
inline constexpr auto ExtratoPorDataDoLancamento = CV_EXTRATO_AUTONOMO("MAC.DataDoLancamento");
#undef CV_EXTRATO_AUTONOMO

} // namespace cv::contracts::carriers::consulta
