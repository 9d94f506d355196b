#pragma once
// The statements of the sales side's mailings, labels and map pages: every value a parameter.

namespace cv::sales::informativos {

inline constexpr auto TelaEtiqueta = "Form_Etiqueta";
inline constexpr auto TelaCadastroDeMapa = "Form_CadastroDeMapa";
inline constexpr auto ProviderMapa = "DataSetProvider_Mapa";

// The clients billed most in a period, one row per client and contact name, the best first:
// invoices not cancelled of a series beginning with "F"; `Quantidade` bounds the rows.
inline constexpr auto RankingDasEtiquetas =
    "Select Dup.Cnpj, Cli.RazaoSocial, Cli.TipoDeEndereco, Cli.Endereco, Cli.Numero, Cli.Bairro, Cli.Cidade, Cli.Uf, Cli.Cep, "
    "Cont.Nome as Contato, Sum(Dup.ValorDaFatura) as Valor from CONTARECEBER Dup inner join CLIENTE Cli on (Cli.Cnpj=Dup.Cnpj) "
    "inner join CLIENTECONTATO Cont on (Cont.Cnpj=Dup.Cnpj) where Dup.SituacaoDaFatura<>'CANCELADA' and Dup.SerieDaFatura like 'F%' "
    "and Dup.Emissao>=:Inicial and Dup.Emissao<:Final Group by Dup.Cnpj, Cli.RazaoSocial, Cli.TipoDeEndereco, Cli.Uf, Cli.Numero, "
    "Cli.Endereco, Cli.Bairro, Cli.Cidade, Cli.Cep, Cont.Nome Order by Sum(Dup.ValorDaFatura) desc, Dup.Cnpj, Cont.Nome "
    "Limit :Quantidade";

inline constexpr auto TelaConfiguraEmail = "Form_ConfiguraEmail";
inline constexpr auto TelaClienteInformadoPorEmail = "Form_ClienteInformadoPorEmail";
inline constexpr auto TelaClienteCadastradosParaEmail = "Form_ClienteCadastradosParaEmail";
inline constexpr auto TelaCorrespEmbarqueNovo = "Form_CorrespEmbarqueNovo";
inline constexpr auto ProviderTipoDeInformacao = "DataSetProvider_TipoDeInformacao";
inline constexpr auto NivelDaExecucao = "SQLDataSet_TipoDeInformacaoExe";

// The sender accounts without their password, each with its next sending.
inline constexpr auto ContasDeEnvio =
    "Select Filial, TipoDeInformacao, Assunto, EmailDeEnvio, Nome, ServidorSmtp, ServidorPop3, Porta, Usuario, ConfirmacaoDeEnvio, "
    "ResponderPara from TipoDeInformacao order by Filial, TipoDeInformacao";
inline constexpr auto ExecucaoDaConta =
    "Select TipoDeInformacao, DataDeExecucao, HoraDeExecucao from TipoDeInformacaoExecucao where Filial=:Filial and "
    "TipoDeInformacao=:TipoDeInformacao";
inline constexpr auto FiliaisDaConfiguracao = "Select Filial from Filial where Filial<>:Filial order by Filial";

// The clients sent a loading or unloading notice on a day, as sender and as consignee: each
// contact once per party and sending. `Dia` and `DiaSeguinte` hold the day whole.
inline constexpr auto ClientesInformados =
    "Select Distinct CCSRem.Contato, Rem.Cnpj, Rem.RazaoSocial, ME.DataDeEnvio, ME.DataHoraDeEnvio from MERCADORIAEMBARCADA ME "
    "left join CONHECIMENTO C on (ME.FilialLancamento=C.FilialLancamento and ME.Controle=C.Controle) "
    "left join CLIENTE Rem on (C.CnpjRemetente=Rem.Cnpj) "
    "left join CLIENTECONTATOSISTEMA CCSRem on (CCSRem.Cnpj=Rem.Cnpj and CCSRem.TipoDeContato=:P0 and CCSRem.Sistema=:P1) "
    "where ME.Enviado=:P2 and CCSRem.Contato is not null and ME.DataDeEnvio>=:Dia and ME.DataDeEnvio<:DiaSeguinte "
    "Union All "
    "Select Distinct CCSDes.Contato, Des.Cnpj, Des.RazaoSocial, ME.DataDeEnvio, ME.DataHoraDeEnvio from MERCADORIAEMBARCADA ME "
    "left join CONHECIMENTO C on (ME.FilialLancamento=C.FilialLancamento and ME.Controle=C.Controle) "
    "left join CLIENTE Des on (C.CnpjDestinatario=Des.Cnpj) "
    "left join CLIENTECONTATOSISTEMA CCSDes on (CCSDes.Cnpj=Des.Cnpj and CCSDes.TipoDeContato=:P0 and CCSDes.Sistema=:P1) "
    "where ME.Enviado=:P2 and CCSDes.Contato is not null and ME.DataDeEnvio>=:Dia and ME.DataDeEnvio<:DiaSeguinte "
    "Order By 3, 2, 5, 1";

// The clients' e-mail addresses per kind of information; `:Sistema` only for one kind.
inline constexpr auto ClientesCadastrados =
    "Select Distinct CCS.Cnpj, CCS.TipoDeContato, CCS.Contato, CCS.Sistema, C.RazaoSocial from CLIENTECONTATOSISTEMA CCS "
    "left join CLIENTE C on (CCS.Cnpj=C.Cnpj) ";

// The bills carried on the trips that left in a period, one row per bill and invoice; the CNPJ
// filters and the order are added by the screen.
inline constexpr auto CorrespondenciaDeEmbarque =
    "Select E.RazaoSocial as E, Origem.Fone, Cnh.Conhecimento, Origem.Sigla as Ori, Destino.Sigla as Des, Rem.RazaoSocial as Remetente, "
    "Rem.TipoDeEndereco as RTipo, Rem.Endereco as REnd, Rem.Numero, Rem.Cidade, Rem.Uf, Dest.RazaoSocial as Destinatario, "
    "Dest.TipoDeEndereco as DTipo, Dest.Endereco as DEnd, Dest.Numero as DNum, Dest.Cidade as DCide, Dest.Uf as DUF, Cnh.Volumes, "
    "Cnh.Peso, Nf.NotaFiscal, Cnh.ValorDaNota, Cnh.CifFob, Cnh.FreteTotal, Via.DataHoraSaida, Cnh.PrevisaoDeEntrega, Cnh.DataDeEntrega "
    "from ViagemManifestoConhecimento VMC inner join FILIAL Origem on (Origem.Filial=VMC.Filial) "
    "inner join CONHECIMENTO Cnh on (Cnh.FilialLancamento=VMC.FilialLancamento and Cnh.Controle=VMC.Controle) "
    "inner join EMPRESA E on (E.Empresa=Cnh.Empresa) inner join FILIAL Destino on (Destino.Filial=Cnh.FilialDestino) "
    "inner join CONHECIMENTONOTAFISCAL Nf on (Nf.FilialLancamento=Cnh.FilialLancamento and Nf.Controle=Cnh.Controle) "
    "inner join VIAGEM Via on (Via.Filial=VMC.Filial and Via.NumeroDaViagem=VMC.NumeroDaViagem) "
    "left join CLIENTE Rem on (Rem.Cnpj=Cnh.CnpjRemetente) left join CLIENTE Dest on (Dest.Cnpj=Cnh.CnpjDestinatario) "
    "left join CLIENTE Pag on (Pag.Cnpj=Cnh.CnpjResponsavelPeloFrete) "
    "where Via.DataHoraSaida>=:Inicial and Via.DataHoraSaida<:Final";
inline constexpr auto AgrupamentoDaCorrespondencia =
    " Group by E.RazaoSocial, Origem.Fone, Cnh.Conhecimento, Origem.Sigla, Destino.Sigla, Rem.RazaoSocial, Rem.TipoDeEndereco, "
    "Rem.Endereco, Rem.Numero, Rem.Cidade, Rem.Uf, Dest.RazaoSocial, Dest.TipoDeEndereco, Dest.Endereco, Dest.Numero, Dest.Cidade, "
    "Dest.Uf, Cnh.Volumes, Cnh.Peso, Nf.NotaFiscal, Cnh.ValorDaNota, Cnh.CifFob, Cnh.FreteTotal, Via.DataHoraSaida, "
    "Cnh.PrevisaoDeEntrega, Cnh.DataDeEntrega, Pag.RazaoSocial, Via.Situacao, Cnh.CnpjRemetente";

inline constexpr auto MapaNenhum = "Select * from Mapa where Pagina is null";
inline constexpr auto TodosOsMapas = "Select * from Mapa";

} // namespace cv::sales::informativos
