#pragma once
// The statements of the invoice e-mail screen and its provider (DataSetProvider_FaturaEnvioEmail):
// one row per duplicata not cancelled, with the bearer's account and its first boleto setting,
// the payer's first billing e-mail and collection telephone; the invoice's CT-e nested under it.

namespace cv::billing::consulta {

// The master; the mode's condition and the order follow. "EnviadaPorEmail" is compared with
// "like" ("NAO%%%", "SIM%%%" or "%%%"), so a duplicata whose flag is empty never shows.
inline constexpr auto FaturaEnvioEmail =
    "Select Dup.Banco,Dup.Fatura Marcada, Cli.Cnpj,Fat.NumeroDoLote, Dup.Empresa, Dup.Fatura, Dup.SerieDaFatura, Dup.Ordem, "
    "Dup.Vencimento, Dup.ValorDaDuplicata, Dup.Saldo,  Dup.Portador, Dup.SituacaoImpressaoBloqueto, Cli.RazaoSocial , Fat.Emissao, "
    "Dup.NossoNumero, CB.Tipo,CB.Descricao, (Select CBB.Carteira from ContaBancariaBloqueto CBB where "
    "CBB.CodigoDaConta=CB.CodigoDaConta Order by CBB.Sequencia LIMIT 1) as Carteira, Coalesce((Select CBB.CodigoDaConta "
    "from ContaBancariaBloqueto CBB where CBB.CodigoDaConta=CB.CodigoDaConta Order by CBB.Sequencia LIMIT 1), '') as EmiteBoleto, "
    "Dup.EnviadaPorEmail, Coalesce((Select Contato from ClienteContato where Cnpj=Cli.Cnpj and TipoDeContato=:TipoDeContato1 "
    "Order by Contato LIMIT 1), '') as Email, Coalesce((Select Contato from ClienteContato where Cnpj=Cli.Cnpj and "
    "TipoDeContato=:TipoDeContato2 Order by Contato LIMIT 1), '') as Telefone From CONTARECEBER Fat join CONTARECEBERDUPLICATA Dup "
    "on (Fat.Empresa=Dup.Empresa and Fat.Fatura=Dup.Fatura and Fat.SerieDaFatura=Dup.SerieDaFatura) left join CLIENTE Cli on "
    "(Fat.Cnpj=Cli.Cnpj) left join ContaBancaria CB on (Dup.Portador=CB.CodigoDaConta) where "
    "Dup.SituacaoDaDuplicata<>:SituacaoDaDuplicata and Dup.EnviadaPorEmail like :EnviadaPorEmail ";
inline constexpr auto NoPeriodo = " and Fat.Emissao between :Inicio and :Fim ";
// both sides folded by the one function the engines share: case and accents ignored
inline constexpr auto PorSacado = " and (semacento(Cli.RazaoSocial) like semacento(:Texto) ESCAPE '\\') ";
inline constexpr auto PorLote = " and Fat.NumeroDoLote=:Lote ";
inline constexpr auto PorCnpj = " and Cli.Cnpj=:Texto ";
inline constexpr auto PorFatura = " and Dup.Fatura=:Texto ";
inline constexpr auto OrdemDoEnvio = " Order by Dup.Empresa, Dup.Fatura, Dup.SerieDaFatura, Dup.Ordem";

// The bills on the invoice's "FATURADO" links, with the stored authorised XML and access key.
inline constexpr auto FaturaEnvioEmailCte =
    "Select C.FilialLancamento, C.Controle, C.Conhecimento, C.SerieDoConhecimento, C.DataDeEmissao, R.RazaoSocial as "
    "RazaoRemetente, D.RazaoSocial as RazaoDestinatario, C.ValorDaNota, C.CifFob, C.Volumes, C.Peso, C.FreteTotal, C.XML_CTe, "
    "C.DACTE, C.VersaoManualCTe from ContaReceberConhecimento CRC join CONHECIMENTO C on (C.FilialLancamento=CRC.FilialLancamento "
    "and C.Controle=CRC.Controle) left join CLIENTE R on (R.Cnpj=C.CnpjRemetente) left join CLIENTE D on (D.Cnpj=C.CnpjDestinatario) "
    "where CRC.Empresa=:Empresa and CRC.Fatura=:Fatura and CRC.SerieDaFatura=:SerieDaFatura and CRC.Situacao='FATURADO' "
    "Order by C.FilialLancamento, C.Conhecimento";

inline constexpr auto LotesDoEnvio = "Select NumeroDoLote from FaturamentoLote Order By NumeroDoLote Desc LIMIT 30";

} // namespace cv::billing::consulta
