/*
 * Holds the SQL that lists and opens the load and trip romaneios, finds the bills to put on them
 * and keeps the boarding marks. Some texts are complete and others are pieces: RomaneiosDeCarga
 * ends in "where " and needs one of the Carga conditions after it, while the trip lists are whole
 * statements joined at compile time. Tables are joined on a bill's FilialLancamento and Controle.
 * The bill's row in CONHECIMENTOAEMBARCAR carries Filial, Serie and Numero, the mark that the
 * server's statements read, set and clear.
 */
#pragma once
// The romaneio screens' and the romaneio provider's statements.

#include "manifests/Consultas.h"

namespace cv::manifests::consulta {

// --- the romaneios (DataSetProvider_Romaneio) -------------------------------------------------
// The load romaneio's list: the destination's Sigla, the vehicle's driver and its make and type.
inline constexpr auto RomaneiosDeCarga =
    "Select R.Filial, R.Serie, R.Romaneio, R.FilialDestino, R.Placa, R.Data, R.SituacaoDoRomaneio, F.Sigla, V.Motorista, "
    "M.Nome as NomeDoMotorista, VT.Descricao as TipoVeiculo, VM.Descricao as MarcaVeiculo From ROMANEIO R "
    "left join FILIAL F on (F.Filial=R.FilialDestino) left join VEICULO V on (V.Placa=R.Placa) "
    "left join MOTORISTAPROPRIETARIO M on (M.CnpjCpf=V.Motorista) left join VEICULOTIPO VT on (VT.Tipo=V.Tipo) "
    "left join VEICULOMARCA VM on (VM.Marca=V.Marca) where ";
// Opens the list with all its columns and no rows, as long as stored romaneios have a branch. The
// R. prefix is required in these conditions, since other joined tables have a Filial too.
inline constexpr auto CargaVazio = "R.Filial Is Null";
inline constexpr auto CargaPorNumero = "R.Filial=:Filial and R.Serie=:Serie and R.Romaneio=:Romaneio";
// Both ends count, so with Inicio and Fim equal the rows whose Data is exactly that value are
// still found.
inline constexpr auto CargaPorPeriodo = "R.Filial=:Filial and R.Serie=:Serie and (R.Data >= :Inicio and R.Data <= :Fim)";
// The text does not fix which situation counts as open; the caller's :Situacao decides.
inline constexpr auto CargaAbertos = "R.Filial=:Filial and R.Serie=:Serie and R.SituacaoDoRomaneio=:Situacao";
// Unlike CargaVazio this is a whole statement, to be sent as it stands.
inline constexpr auto ViagemVazio = "Select * From ROMANEIO where Filial  is Null";
// A macro rather than a constant, because only adjacent literals are joined by the compiler. It
// ends in "and ", so a condition must follow, and that condition's parameters start at :P2 because
// :P0 and :P1 are taken here.
#define CV_ROMANEIOS_DA_SERIE "Select * From ROMANEIO where Filial=:P0 and Serie=:P1 and "
inline constexpr auto ViagemPorNumero = CV_ROMANEIOS_DA_SERIE "Romaneio=:P2";
// Takes four parameters where its two neighbours take three; both dates are included.
inline constexpr auto ViagemPorPeriodo = CV_ROMANEIOS_DA_SERIE "(Data >= :P2 and Data <= :P3)";
// The situation travels as a parameter, not spliced into the text.
inline constexpr auto ViagemAbertos = CV_ROMANEIOS_DA_SERIE "SituacaoDoRomaneio=:P2";
#undef CV_ROMANEIOS_DA_SERIE
// The nested rows, with what the trip romaneio shows of each bill read anew (the "Atual"
// columns: never stored with the row).
inline constexpr auto MovimentoDoRomaneio =
    "Select RM.Filial, RM.Serie, RM.Romaneio, RM.FilialLancamento, RM.Controle, RM.Remetente, RM.Destinatario, RM.Conhecimento, "
    "RM.Peso, RM.PesoCubado, RM.ValorDaNota, RM.FreteTotal, RM.DataDeEmissao, Cnh.Conhecimento as ConhecimentoAtual, "
    "Cnh.Peso as PesoAtual, Cnh.ValorDaNota as ValorDaNotaAtual, Cnh.FreteTotal as FreteAtual, Dest.RazaoSocial as "
    "DestinatarioAtual From ROMANEIOMOVIMENTO RM left join CONHECIMENTO Cnh on (Cnh.FilialLancamento=RM.FilialLancamento and "
    "Cnh.Controle=RM.Controle) left join CLIENTE Dest on (Dest.Cnpj=Cnh.CnpjDestinatario) where RM.Filial=:Filial and "
    "RM.Serie=:Serie and RM.Romaneio=:Romaneio";

// --- opening ------------------------------------------------------------------------------------
inline constexpr auto SerieDoRomaneioDeViagem =
    "Select Serie, CodigoDoFormulario From FORMULARIOSERIEFILIAL where Filial=:Filial and TipoDeFormulario='ROMANEIO DE VIAGEM'";
// Both romaneios offer every branch but the session's, as the MDF-e emission does.
inline constexpr auto DestinosDeCarga = FiliaisDoMDFe;
inline constexpr auto DestinosDeViagem = FiliaisDoMDFe;
// Gives the driver's CnpjCpf, not a name; NomeDoMotorista then turns it into one. An unknown plate
// gives no row, a vehicle without a driver gives a row with an empty value.
inline constexpr auto MotoristaDoVeiculo = "Select Motorista From VEICULO where Placa=:Placa";
inline constexpr auto NomeDoMotorista = "Select Nome From MOTORISTAPROPRIETARIO where CnpjCpf =:CnpjCpf";

// --- the bill searches: each returns the boarding row's columns --------------------------------
#define CV_EMBARQUE_DO_ROMANEIO                                                                                     \
    "Select AEmb.FilialLancamento, AEmb.Controle, AEmb.FilialDestino, AEmb.Transbordo, AEmb.Filial, AEmb.Serie, "    \
    "AEmb.Numero, AEmb.Situacao From CONHECIMENTOAEMBARCAR AEmb, CONHECIMENTO Cnh where "                          \
    "(AEmb.FilialLancamento=Cnh.FilialLancamento and AEmb.Controle=Cnh.Controle) and "
// The first parameter is matched with the bill's FilialOrigem, while the load search by number
// matches FilialLancamento. The last one keeps only bills that now stand at the given branch.
inline constexpr auto EmbarquePorConhecimento =
    CV_EMBARQUE_DO_ROMANEIO "Cnh.FilialOrigem=:P0 and Cnh.SerieDoConhecimento=:P1 and Cnh.Conhecimento=:P2 and AEmb.FilialAtual=:P3";
// The current branch is :P2 here, not :P3 as in the search by number, so the parameter lists
// cannot be swapped.
inline constexpr auto EmbarquePorControle =
    CV_EMBARQUE_DO_ROMANEIO "Cnh.FilialLancamento=:P0 and Cnh.Controle=:P1 and AEmb.FilialAtual=:P2";
// Stricter than EmbarquePorControle: a bill standing at the branch but bound for a destination
// other than :P3 gives no row.
inline constexpr auto EmbarquePorCodigoDeBarras =
    CV_EMBARQUE_DO_ROMANEIO "Cnh.FilialLancamento=:P0 and Cnh.Controle=:P1 and AEmb.FilialAtual=:P2 and AEmb.FilialDestino=:P3";
// The load romaneio finds the bill wherever it stands.
inline constexpr auto EmbarqueDeCargaPorConhecimento =
    CV_EMBARQUE_DO_ROMANEIO "Cnh.FilialLancamento=:P0 and Cnh.SerieDoConhecimento=:P1 and Cnh.Conhecimento=:P2";
inline constexpr auto EmbarqueDeCargaPorControle = CV_EMBARQUE_DO_ROMANEIO "Cnh.FilialLancamento=:P0 and Cnh.Controle=:P1";
// The key is one value compared whole with the DACTE column, so a partial key finds nothing.
inline constexpr auto EmbarqueDeCargaPorChave = CV_EMBARQUE_DO_ROMANEIO "Cnh.DACTE=:P0";
#undef CV_EMBARQUE_DO_ROMANEIO
// Gives just the bill's key, so the boarding row has to be read by a second search. The brackets
// around the two destinations matter: "and" binds tighter than "or", and without them every bill
// bound for :P3 would match whatever its invoice. An invoice number alone can match several bills.
inline constexpr auto NotaDoRomaneio =
    "Select NF.FilialLancamento, NF.Controle From CONHECIMENTONOTAFISCAL NF, CONHECIMENTOAEMBARCAR CA where (NF.NotaFiscal=:P0) "
    "and (NF.FilialLancamento=CA.FilialLancamento and NF.Controle=CA.Controle) and (CA.FilialAtual=:P1) and "
    "(CA.FilialDestino=:P2 or CA.FilialDestino=:P3)";
// Appended to the end of NotaDoRomaneio, hence the leading blank and the number :P4 after its :P0
// to :P3. It narrows equal invoice numbers to those of one Cnpj.
inline constexpr auto NotaDoRomaneioDoCnpj = " and NF.Cnpj=:P4";
// The row a load romaneio keeps of each bill.
inline constexpr auto DetalheDoConhecimento =
    "Select Cnh.DataDeEmissao,Cnh.FilialLancamento, Cnh.Controle, Cnh.Conhecimento, Cnh.Peso, Cnh.PesoCubado, Cnh.ValorDaNota, "
    "Cnh.FreteTotal, Dest.RazaoSocial as Destinatario,Rem.RazaoSocial as Remetente From Conhecimento Cnh left join Cliente Dest "
    "on (Dest.Cnpj=Cnh.CnpjDestinatario) left join Cliente Rem on (Rem.Cnpj=Cnh.CnpjRemetente) where "
    "(Cnh.FilialLancamento=:FilialLancamento and Cnh.Controle=:Controle)";
// What the trip romaneio shows of each row, read anew.
inline constexpr auto ExibicaoDoConhecimento =
    "Select Cnh.Conhecimento, Cnh.Peso, Cnh.PesoCubado, Cnh.ValorDaNota, Cnh.FreteTotal, Dest.RazaoSocial as Destinatario From "
    "CONHECIMENTO Cnh, CLIENTE Dest where (Cnh.FilialLancamento=:P0 and Cnh.Controle=:P1) and (Cnh.CnpjDestinatario=Dest.Cnpj)";

// --- the server's side -----------------------------------------------------------------------
inline constexpr auto MarcaDoRomaneio =
    "Select Situacao, Filial, Serie, Numero from ConhecimentoAEmbarcar where FilialLancamento=:FilialLancamento and "
    "Controle=:Controle";
// All five values are needed: the first three name the romaneio and the last two the bill. The
// romaneio's other bills and its header stay, and a bill that is not on it deletes nothing.
inline constexpr auto TiraDoOutroRomaneio =
    "Delete From ROMANEIOMOVIMENTO where Filial=:Filial and Serie=:Serie and Romaneio=:Romaneio and "
    "FilialLancamento=:FilialLancamento and Controle=:Controle";
// Overwrites whatever the mark named before, with no test like the one in LimpaMarcaDoRomaneio;
// MarcaDoRomaneio is the statement that shows the old mark. Situacao is left as it was, and a bill
// without a boarding row updates nothing.
inline constexpr auto MarcaNoRomaneio =
    "Update CONHECIMENTOAEMBARCAR set Filial=:Filial, Serie=:Serie, Numero=:Numero where FilialLancamento=:FilialLancamento "
    "and Controle=:Controle";
// Only a mark that still names this romaneio is cleared: a bill moved on since keeps its place.
inline constexpr auto LimpaMarcaDoRomaneio =
    "Update CONHECIMENTOAEMBARCAR set Filial=NULL, Serie=NULL, Numero=NULL where FilialLancamento=:FilialLancamento and "
    "Controle=:Controle and Filial=:Filial and Serie=:Serie and Numero=:Numero and Situacao not in ('EM VIAGEM','EM ENTREGA')";
inline constexpr auto RomaneioGravado =
    "Select FilialDestino, Placa, SituacaoDoRomaneio from Romaneio where Filial=:Filial and Serie=:Serie and Romaneio=:Romaneio";
// The left join keeps bills that have no boarding row, with the CA columns null. Otherwise
// CA.Filial, CA.Serie and CA.Numero tell whether the mark still names this romaneio: for romaneio
// 10, a row with CA.Numero 12 is a bill marked for another document.
inline constexpr auto ConhecimentosDoRomaneio =
    "Select RM.FilialLancamento, RM.Controle, CA.Situacao, CA.Filial, CA.Serie, CA.Numero from RomaneioMovimento RM left join "
    "ConhecimentoAEmbarcar CA on (CA.FilialLancamento=RM.FilialLancamento and CA.Controle=RM.Controle) where "
    "RM.Filial=:Filial and RM.Serie=:Serie and RM.Romaneio=:Romaneio order by RM.FilialLancamento, RM.Controle";

} // namespace cv::manifests::consulta
