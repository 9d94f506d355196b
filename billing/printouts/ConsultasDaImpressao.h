/*
 * Holds the SQL text as constants with named placeholders, and whoever runs a query must bind each
 * of its names. Four are small look-ups by key and the last builds the bill list of one invoice.
 */
#pragma once
// The look-ups of the invoice page reports through the billing server's general provider, in
// the common dialect of both engines.

namespace cv::billing::consultas::impressao {

// There is no ordering, so with several matching contacts the engine decides which one is
// returned.
inline constexpr auto TelefoneDoCliente =
    "Select Contato from ClienteContato where Cnpj=:Cnpj and TipoDeContato=:TipoDeContato LIMIT 1";
// Of several rows for one account, the lowest Sequencia supplies all five lines.
inline constexpr auto InstrucoesDaConta =
    "Select InstrucaoLivre01,InstrucaoLivre02,InstrucaoLivre03,InstrucaoLivre04,InstrucaoLivre05 from ContaBancariaBloqueto "
    "where CodigoDaConta=:CodigoDaConta Order By Sequencia LIMIT 1";
inline constexpr auto NomeDoBanco = "Select Nome from BANCO where Codigo=:Codigo";
// Bank and code form the key together, so one code can be worded differently by each bank.
inline constexpr auto DescricaoDaInstrucao = "Select Descricao from BANCOOCORRENCIAREMESSA where Banco=:Banco and Codigo=:Codigo";
// Grouping folds the joined notes into one row: notes 101, 102 and 103 give NotaFiscal 101 and
// QtdeNF 3. A bill without notes stays, with a null note and count 0.
inline constexpr auto ListaDeConhecimentos =
    "Select C.CifFob,C.Conhecimento,C.Volumes,C.Peso,C.ValorDaNota,C.FreteTotal,FilOri.Sigla SiglaOrigem, FilDes.Sigla SiglaDestino, "
    "Rem.RazaoSocial RazaoSocialRemetente,Des.RazaoSocial RazaoSocialDestinatario, Min(CNF.NotaFiscal) NotaFiscal, "
    "count(CNF.NotaFiscal) QtdeNF from CONTARECEBERCONHECIMENTO CRC left join CONHECIMENTO C on "
    "(CRC.FilialLancamento=C.FilialLancamento and CRC.Controle=C.Controle) left join CONHECIMENTONOTAFISCAL CNF on "
    "(CRC.FilialLancamento=CNF.FilialLancamento and CRC.Controle=CNF.Controle) left join FILIAL FilOri on "
    "(C.FilialOrigem=FilOri.Filial) left join FILIAL FilDes on (C.FilialDestino=FilDes.Filial) left join CLIENTE Rem on "
    "(C.CnpjRemetente=Rem.Cnpj) left join CLIENTE Des on (C.CnpjDestinatario=Des.Cnpj) where CRC.Empresa=:P0 and "
    "CRC.Fatura=:P1 and CRC.SerieDaFatura=:P2 Group by C.CifFob,C.Conhecimento,C.Volumes,C.Peso,C.ValorDaNota,C.FreteTotal,"
    "FilOri.Sigla, FilDes.Sigla, Rem.RazaoSocial,Des.RazaoSocial Order By C.Conhecimento";

} // namespace cv::billing::consultas::impressao
