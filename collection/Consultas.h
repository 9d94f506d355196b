#pragma once
// The named statements of collection's boleto print: the duplicata with its invoice, the payer,
// the bearer's account with its boleto settings and company, the company's logo, and the
// invoice's bills of lading and service invoices for the detail area of the personalised boleto.
// Every value travels as a parameter.

namespace cv::collection::consultas {

inline constexpr auto LogoTipoDaEmpresa = "Select LogoTipo from EMPRESA where Empresa=:P0";

inline constexpr auto DuplicataDoBloqueto =
    "Select Dup.ValorDoJuros,Dup.Multa,Fat.Cnpj, Fat.NumeroDoLote, Fat.Emissao, Fat.SituacaoImpressao, Fat.Refaturado, "
    "Fat.TaxaDeJurosAoDia, Fat.MultaPorAtraso, Dup.Empresa, Dup.Fatura, Dup.SerieDaFatura, Dup.Ordem, Dup.Vencimento, "
    "Dup.ValorDaDuplicata, Dup.Desconto, Dup.ValorDaMulta, Dup.Saldo, Dup.ValorJurosAoDia, Dup.Portador, Dup.Bloqueto, "
    "Dup.NossoNumero, Dup.ValorTaxaBancaria From CONTARECEBER Fat, CONTARECEBERDUPLICATA Dup where (Fat.Empresa=:P0 and "
    "Fat.SerieDaFatura=:P1 and Fat.Fatura =:P2 ) and (Fat.Empresa=Dup.Empresa and Fat.Fatura=Dup.Fatura and "
    "Fat.SerieDaFatura=Dup.SerieDaFatura and Dup.Ordem=:P3 )";

inline constexpr auto SacadoDoBloqueto =
    "Select Cnpj, Inscricao, RazaoSocial, CobTipoDeEndereco, CobEndereco, CobNumero, CobBairro, CobCidade, CobUf, CobCep "
    "From CLIENTE where Cnpj=:Cnpj";

inline constexpr auto ContaDoBloqueto =
    "Select Emp.Cnpj, Emp.RazaoSocial, Cta.CodigoDaConta, Cta.Banco,Cta.DigitoDoBanco,Cta.Agencia,Cta.DigitoDaAgencia,"
    "Cta.ContaCorrente,Cta.DigitoDaContaCorrente,Cta.Descricao,Blq.Carteira,Blq.Especie,Blq.Aceite,Blq.CodigoDoCedente, "
    "Blq.Sequencia, Blq.DigitoDoCedente, Blq.Convenio,Blq.NossoNumero,Blq.InstrucaoCodificada, Blq.TipoImpressao, "
    "Blq.InstrucaoLivre01,Blq.InstrucaoLivre02,Blq.InstrucaoLivre03,Blq.InstrucaoLivre04,Blq.InstrucaoLivre05,Cta.Sacador, "
    "Blq.TipoDeBloqueto From CONTABANCARIA Cta, CONTABANCARIABLOQUETO Blq, EMPRESA Emp where (Cta.CodigoDaConta=:P0) and "
    "(Cta.CodigoDaConta=Blq.CodigoDaConta) and (Blq.Sequencia=:P1) and (Cta.Empresa=Emp.Empresa)";

inline constexpr auto ConhecimentosDoBloqueto =
    "Select C.CifFob,C.Conhecimento,C.Volumes,C.Peso,C.ValorDaNota,C.FreteTotal,FilOri.Sigla SiglaOrigem, FilDes.Sigla "
    "SiglaDestino, Rem.RazaoSocial RazaoSocialRemetente,Des.RazaoSocial RazaoSocialDestinatario, Min(CNF.NotaFiscal) "
    "NotaFiscal, count(CNF.NotaFiscal) QtdeNF from CONTARECEBERCONHECIMENTO CRC left join CONHECIMENTO C on "
    "(CRC.FilialLancamento=C.FilialLancamento and CRC.Controle=C.Controle) left join CONHECIMENTONOTAFISCAL CNF on "
    "(CRC.FilialLancamento=CNF.FilialLancamento and CRC.Controle=CNF.Controle) left join FILIAL FilOri on "
    "(C.FilialOrigem=FilOri.Filial) left join FILIAL FilDes  on (C.FilialDestino=FilDes.Filial) left join CLIENTE Rem on "
    "(C.CnpjRemetente=Rem.Cnpj) left join CLIENTE Des on (C.CnpjDestinatario=Des.Cnpj) where CRC.Empresa=:P0 and "
    "CRC.Fatura=:P1 and CRC.SerieDaFatura=:P2 Group by C.CifFob,C.Conhecimento,C.Volumes,C.Peso,C.ValorDaNota,"
    "C.FreteTotal,FilOri.Sigla, FilDes.Sigla, Rem.RazaoSocial,Des.RazaoSocial Order By C.Conhecimento";

// The invoice's key was spliced into this text as quoted literals; it travels as parameters.
inline constexpr auto NotasDeServicoDoBloqueto =
    "select NFS.SerieDaNotaFiscal, NFS.NotaFiscal, Coalesce(C.Fantasia,C.RazaoSocial) as Cliente, NFS.Emissao, "
    "NFS.TotalDaNota, NFS.AliquotaDoiss, NFS.TotalDOIss, NFS.ClasseCFOP, NFS.Cfop \r"
    "From ContaReceberNOtaFiscalServico CRNFS \r"
    "left join NotaFiscalDeServico NFS on (CRNFS.FilialLancamento=NFS.FilialLancamento and CRNFS.Controle=NFS.Controle) \r"
    "left join CLIENTE C on (Nfs.Cnpj = C.Cnpj) \r"
    "where CRNFS.Empresa=:Empresa and CRNFS.Fatura= :Fatura and CRNFS.SerieDaFatura= :SerieDaFatura\r"
    "Order By NFS.NotaFiscal";

}  // namespace cv::collection::consultas
