#pragma once
// The EDI screens' named SQL, each prepared by a test on SQLite and PostgreSQL.
namespace cv::edi::consulta {

// The EDI client register's consult list: only clients of the party register with a known series.
inline constexpr char ClientesEdi[] =
    "Select OcoCli.SerieDaOcorrencia, OcoCli.Cnpj, Oco.Descricao, Cli.RazaoSocial From OCORRENCIACLIENTE OcoCli, OCORRENCIASERIE Oco, "
    "Cliente Cli where OcoCli.SerieDaOcorrencia=Oco.SerieDaOcorrencia and OcoCli.Cnpj=Cli.Cnpj";
inline constexpr char RegistrosDoCliente[] = "Select * From OCORRENCIACLIENTE";
inline constexpr char Series[] = "Select * From OCORRENCIASERIE";
inline constexpr char RazaoSocial[] = "Select RazaoSocial From CLIENTE where Cnpj=:P0";
// The file tree of DataSetProvider_Edi (an empty key: no file).
inline constexpr char ArquivoEdi[] = "Select * From EDIARQUIVO where Chave=:P0";
// The imports of a day.
inline constexpr char ArquivosDoDia[] = "Select * From EDIARQUIVO where DataImportacao=:P0 order by Chave";
// A party record's list still to correct, %1 its table (EDINOTFIS30AREG311 ... 317).
inline constexpr char RegistrosPendentes[] = "Select * From %1 where Chave=:P0 and SituacaoDoRegistro=:P1";
// The recipients of a file with the bill each made.
inline constexpr char DestinatariosDoArquivo[] =
    "Select Chave, Sequencia000, Sequencia310, Sequencia311, Sequencia312, C02RazaoSocial, C03Cnpj, C07Cidade, C10Estado, "
    "SituacaoDoRegistro, ControleGerado From EDINOTFIS30AREG312 where Chave=:P0 order by Sequencia000, Sequencia310, Sequencia311, "
    "Sequencia312";
// The collection place a generation proposes: the session branch's city.
inline constexpr char CidadeDaFilial[] = "Select Cidade, Uf From FILIAL where Filial=:P0";


// CONEMB 3.1: the client's bills as sender, :P1 "NAO" or "%%%" when resending.
#define CV_CONEMB31_COLUNAS                                                                                                         \
    "Servico,FilialLancamento,Controle,FilialOrigem, CnpjConsignatario, CnpjRemetente,SerieDoConhecimento,Conhecimento,DataDeEmissao," \
    "CifFob,Peso,FreteTotal,FreteBaseDeCalculo,FreteAliquotaIcms,FreteIcms,FretePeso,FreteValor,FreteCat,FreteDespacho, FreteGris,"  \
    "FretePedagio,ClasseCfop,Cfop, CnpjResponsavelPeloFrete"
// ZANQUESA: the CIF bills (:P2) of product :CodigoDoProduto in the period.
inline constexpr char Conemb31Zanquesa[] =
    "Select " CV_CONEMB31_COLUNAS " from CONHECIMENTO where CnpjRemetente=:P0 and RegistroTransferido like :P1 and CifFob=:P2 and "
    "DataDeEmissao between :DataIni and :DataFim and CodigoDoProduto=:CodigoDoProduto order by FilialLancamento, Controle";
inline constexpr char Conemb31Periodo[] =
    "Select " CV_CONEMB31_COLUNAS " from CONHECIMENTO where CnpjRemetente=:P0 and RegistroTransferido like :P1 and DataDeEmissao "
    "between :DataIni and :DataFim and CnpjDestinatario <> :CnpjDestinatario order by FilialLancamento, Controle";
inline constexpr char Conemb31Fatura[] =
    "Select C.Servico,C.CnpjResponsavelPeloFrete,C.FilialLancamento,C.Controle,C.FilialOrigem, C.CnpjConsignatario, C.CnpjRemetente,"
    "C.SerieDoConhecimento,C.Conhecimento,C.DataDeEmissao,C.CifFob,C.Peso,C.FreteTotal, C.FreteBaseDeCalculo,C.FreteAliquotaIcms,"
    "C.FreteIcms,C.FretePeso,C.FreteValor,C.FreteCat,C.FreteDespacho, C.FreteGris, C.FretePedagio,C.ClasseCfop,C.Cfop from CONHECIMENTO C "
    "left join ContaReceberConhecimento CRC on (C.FilialLancamento=CRC.FilialLancamento and C.Controle=CRC.Controle) where "
    "C.CnpjRemetente=:CnpjRemetente and C.RegistroTransferido like :RegistroTransferido and C.CnpjDestinatario<>:CnpjDestinatario and "
    "C.SituacaoDaImpressaoDoCtrc=:SituacaoDaImpressaoDoCtrc and CRC.Empresa=:Empresa and CRC.SerieDaFatura=:SerieDaFatura and "
    "CRC.Fatura>=:FaturaInicio and CRC.Fatura<=:FaturaFinal order by C.FilialLancamento, C.Controle";
#undef CV_CONEMB31_COLUNAS
// CONEMB 3.0A: the period's bills (:P0 the client, :P1 the resend value) as payer on FENDRAL, as
// sender or as recipient elsewhere; by invoice range with the client as sender or recipient.
#define CV_CONEMB30_COLUNAS                                                                                                          \
    "Servico,CnpjResponsavelPeloFrete,FilialLancamento,Controle,FilialOrigem, CnpjConsignatario, CnpjRemetente,SerieDoConhecimento,"    \
    "Conhecimento,DataDeEmissao,CifFob,Peso,FreteTotal, FreteBaseDeCalculo,FreteAliquotaIcms,FreteIcms,FretePeso,FreteValor,FreteCat," \
    "FreteDespacho, FreteGris, FretePedagio,ClasseCfop,Cfop"
inline constexpr char Conemb30Fendral[] =
    "Select " CV_CONEMB30_COLUNAS " from CONHECIMENTO where CnpjResponsavelPeloFrete=:P0 and RegistroTransferido like :P1 and "
    "DataDeEmissao between :DataIni and :DataFim and CnpjDestinatario <> :CnpjDestinatario and SituacaoDaImpressaoDoCtrc<>:Cancelado";
inline constexpr char Conemb30SoCif[] = " AND CIFFOB=:CifFob";
inline constexpr char Conemb30SemCif[] = " AND CIFFOB<>:CifFob";
inline constexpr char Conemb30Remetente[] =
    "Select " CV_CONEMB30_COLUNAS " from CONHECIMENTO where CnpjRemetente=:P0 and RegistroTransferido like :P1 and DataDeEmissao "
    "between :DataIni and :DataFim and CnpjDestinatario <> :CnpjDestinatario and SituacaoDaImpressaoDoCtrc=:SituacaoDaImpressaoDoCtrc";
inline constexpr char Conemb30Destinatario[] =
    "Select " CV_CONEMB30_COLUNAS " from CONHECIMENTO where CnpjDestinatario=:P0 and RegistroTransferido like :P1 and DataDeEmissao "
    "between :DataIni and :DataFim and CnpjRemetente <> :CnpjRemetente and SituacaoDaImpressaoDoCtrc=:SituacaoDaImpressaoDoCtrc";
inline constexpr char Conemb30Fatura[] =
    "Select C.Servico,C.CnpjResponsavelPeloFrete,C.FilialLancamento,C.Controle,C.FilialOrigem, C.CnpjConsignatario, C.CnpjRemetente,"
    "C.SerieDoConhecimento,C.Conhecimento,C.DataDeEmissao,C.CifFob,C.Peso,C.FreteTotal, C.FreteBaseDeCalculo,C.FreteAliquotaIcms,"
    "C.FreteIcms,C.FretePeso,C.FreteValor,C.FreteCat,C.FreteDespacho, C.FreteGris, C.FretePedagio,C.ClasseCfop,C.Cfop from CONHECIMENTO C "
    "left join ContaReceberConhecimento CRC on (C.FilialLancamento=CRC.FilialLancamento and C.Controle=CRC.Controle) where "
    "C.RegistroTransferido like :RegistroTransferido and C.SituacaoDaImpressaoDoCtrc=:SituacaoDaImpressaoDoCtrc and CRC.Empresa=:Empresa "
    "and CRC.SerieDaFatura=:SerieDaFatura and CRC.Fatura>=:FaturaInicio and CRC.Fatura<=:FaturaFinal ";
inline constexpr char Conemb30PeloRemetente[] = " and C.CnpjRemetente=:CnpjRemetente";
inline constexpr char Conemb30PeloDestinatario[] = " and C.CnpjDestinatario=:CnpjDestinatario";
#undef CV_CONEMB30_COLUNAS
// The invoices and the CT-e keys of a range of bills of a branch, in the bills' order: the writers
// read a run of selected bills at a time and keep the rows of the bills they selected.
inline constexpr char NotasDosConhecimentos[] =
    "Select FilialLancamento,Controle,SerieDaNota,NotaFiscal from CONHECIMENTONOTAFISCAL where FilialLancamento=:FilialLancamento and "
    "Controle between :ControleInicial and :ControleFinal order by Controle, Cnpj, SerieDaNota, NotaFiscal";
inline constexpr char ChavesDosConhecimentos[] =
    "Select FilialLancamento,Controle,DACTE,NumeroDoProtocolo from Conhecimento where FilialLancamento=:FilialLancamento and "
    "Controle between :ControleInicial and :ControleFinal";
// MANEMB 3.1: the bills of a manifest of the branch, each with its recipient and one of the
// recipient's business or pickup telephones (a bill comes once per such contact, the writer
// keeping one); a manifest without bills gives one row without a bill.
inline constexpr char ConhecimentosDoManemb[] =
    "Select VM.Filial, VM.Serie, VM.Manifesto, VMC.FilialLancamento, VMC.Controle, C.CnpjRemetente, C.CnpjDestinatario,"
    " C.SerieDoConhecimento, C.Conhecimento, C.DataDeEmissao, C.CifFob, C.Peso, C.FreteTotal, C.FreteBaseDeCalculo, C.FreteAliquotaIcms,"
    " C.FreteIcms, C.FretePeso, C.FreteValor, C.FreteCat, C.FreteDespacho, C.FretePedagio, C.ClasseCfop, C.Cfop, C.FilialOrigem,"
    " C.CnpjResponsavelPeloFrete, C.CnpjConsignatario, C.FreteGris, Cli.RazaoSocial, Cli.Inscricao, Cli.TipoDeEndereco, Cli.Endereco,"
    " Cli.Numero, Cli.Bairro, Cli.Cidade, Cli.Cep, Cli.Uf, CliC.Contato, CliC.TipoDeContato From ViagemManifesto VM Left Join ViagemManifestoConhecimento VMC"
    " on (VM.Filial=VMC.Filial and VM.NumeroDaViagem=VMC.NumeroDaViagem and VM.Serie=VMC.Serie and VM.Manifesto=VMC.Manifesto)"
    " Left Join Conhecimento C on (VMC.FilialLancamento=C.FilialLancamento and VMC.Controle=C.Controle)"
    " Left Join Cliente Cli on (C.CnpjDestinatario=Cli.Cnpj) Left Join ClienteContato CliC on (Cli.Cnpj=CliC.Cnpj and"
    " (CliC.TipoDeContato=:Comercial or CliC.TipoDeContato=:Coleta)) Where VM.Filial=:Filial and VM.Manifesto=:Manifesto"
    " order by VMC.FilialLancamento, VMC.Controle, CliC.Contato";
// CONEMB 4.0 selects as 3.1 does; per bill it reads whether an observation puts it under tax
// substitution (:Obs1 to :Obs3, exporta::kObservacoesDeSubstituicao) ...
inline constexpr char SubstituicaoDoConhecimento[] =
    "Select Observacao from ConhecimentoObservacao where ((Observacao Like :Obs1) or (Observacao Like :Obs2) or (Observacao Like :Obs3)) "
    "and FilialLancamento=:FilialLancamento and Controle=:Controle";
// ... the loading lists of its invoices (:N0 to :N9, a number repeated where it has fewer; :B0 to
// :B9 the same blank-filled to the record's 8, as a shorter number is stored) from the NOTFIS
// files its sender sent, the latest file first: an invoice number alone would take another
// shipper's list ...
inline constexpr char RomaneiosDasNotas[] =
    "Select R313.C09NumeoDaNotaFiscal, R313.C02Romaneio From EdiNotFis30AReg313 R313 join EDINOTFIS30AREG311 R311 on "
    "(R311.Chave=R313.Chave and R311.Sequencia000=R313.Sequencia000 and R311.Sequencia310=R313.Sequencia310 and "
    "R311.Sequencia311=R313.Sequencia311) join EDIARQUIVO A on (A.Chave=R313.Chave) where R311.C02Cnpj=:CnpjRemetente and "
    "R313.C09NumeoDaNotaFiscal in (:N0,:N1,:N2,:N3,:N4,:N5,:N6,:N7,:N8,:N9,:B0,:B1,:B2,:B3,:B4,:B5,:B6,:B7,:B8,:B9) order by A.DataImportacao desc, A.Chave desc, "
    "R313.Sequencia000, R313.Sequencia310, R313.Sequencia311, R313.Sequencia312, R313.Sequencia313";
// ... and its consignee with the first of its business telephones (:Tipo).
inline constexpr char ConsignatarioDoConhecimento[] =
    "Select Cli.RazaoSocial, Cli.Cnpj, Cli.Inscricao, Cli.TipoDeEndereco, Cli.Endereco, Cli.Numero, Cli.Bairro, Cli.Cidade, Cli.Cep, "
    "Cli.Uf, CC.Contato From Cliente Cli Left Join ClienteContato CC on (Cli.Cnpj=CC.Cnpj and CC.TipoDeContato=:Tipo) Where "
    "Cli.Cnpj=:Cnpj order by CC.Contato";
// The client's counters as stored at this moment.
inline constexpr char ContadoresDoCliente[] = "Select Ocoren, Conemb, Doccob, Concob from OCORRENCIACLIENTE where Cnpj=:P0";

// DOCCOB and CONCOB: the client's invoices by number range, one row per instalment (:P0, :P1 the
// first and last number as typed, :P2 the client, :Empresa the session's company), in the order of
// the invoices and their instalments so that a file reads the same each time ...
inline constexpr char FaturasDoCliente[] =
    "select Fat.NumeroDoRoteiro,Fat.NumeroDoProtocolo,Fat.Empresa, Fat.Fatura, Fat.SerieDaFatura, Fat.Cnpj, Fat.Emissao, Fat.ValorDaFatura, "
    "Fat.NumeroDaPreFatura,Fat.TipoDeFrete,Fat.ModalidadeDoFrete,Fat.TipoDeFreteUrbano,Fat.NomeDoCliente,Fat.CidadeDestino,"
    "Fat.DataInicioFechamento,Fat.DataFimFechamento,Fat.CodigoDoDeposito,Dup.Vencimento, Dup.Desconto, Dup.Portador, Dup.ValorJurosAoDia, "
    "Fat.SituacaoDaFatura,Fat.CodigoDaTransportadora From CONTARECEBER Fat, CONTARECEBERDUPLICATA Dup where (Fat.Empresa=Dup.Empresa and "
    "Fat.Fatura=Dup.Fatura and Fat.SerieDaFatura=Dup.SerieDaFatura) and (Fat.Fatura >= :P0 and Fat.Fatura <= :P1) and (Fat.Cnpj=:P2) and "
    "(Fat.Empresa=:Empresa) order by Fat.Fatura, Fat.SerieDaFatura, Dup.Ordem";
// ... each instalment's collecting account (:P0 its Portador) ...
inline constexpr char ContaDoPortador[] =
    "Select Por.Banco, Por.DigitoDoBanco, Por.Agencia, Por.DigitoDaAgencia, Por.ContaCorrente, Por.DigitoDaContaCorrente, Bco.Nome From "
    "CONTABANCARIA Por, BANCO Bco where  Por.CodigoDaConta=:P0 and Por.Banco=Bco.Codigo";
// ... the invoice's bills with their branch of origin's CNPJ (:P0 company, :P1 invoice, :P2 series) ...
inline constexpr char ConhecimentosDaFatura[] =
    "Select Cnh.FilialLancamento, Cnh.Controle, Cnh.FilialOrigem, Cnh.SerieDoConhecimento, Cnh.Conhecimento, Cnh.DataDeEmissao, Cnh.FreteTotal, "
    "Cnh.FreteBaseDeCalculo, Cnh.FreteAliquotaIcms, Cnh.FreteIcms, Cnh.CnpjRemetente, Cnh.CnpjDestinatario, Fil.Cnpj as CnpjDaFilial, "
    "Cnh.CifFob, Cnh.Peso, Cnh.FreteAliquotaIss, Cnh.FretePeso, Cnh.FreteValor, Cnh.FreteCat, Cnh.FretePedagio, Cnh.FreteGris, "
    "Cnh.ValorDaNota, Cnh.ClasseCfop, Cnh.Cfop, Cnh.Servico "
    "From CONHECIMENTO Cnh left join CONTARECEBERCONHECIMENTO CRCnh on (CRCnh.FilialLancamento=Cnh.FilialLancamento and "
    "CRCnh.Controle=Cnh.Controle) left join FILIAL Fil on (Cnh.FilialOrigem=Fil.Filial) Where ((CRCnh.Empresa=:P0 and CRCnh.Fatura=:P1 and "
    "CRCnh.SerieDaFatura=:P2)) order by Cnh.FilialLancamento, Cnh.Controle";
// ... and each bill's shipper invoices.
inline constexpr char NotasDoConhecimentoDaFatura[] =
    "Select Cnpj, SerieDaNota, NotaFiscal, Peso, ValorDaNota From CONHECIMENTONOTAFISCAL where FilialLancamento=:P0 and Controle=:P1 "
    "order by SerieDaNota, NotaFiscal";
// ... or the invoices of all the invoice's bills at once (:P0 company, :P1 invoice, :P2 series), by bill.
inline constexpr char NotasDosConhecimentosDaFatura[] =
    "Select Nf.FilialLancamento, Nf.Controle, Nf.Cnpj, Nf.SerieDaNota, Nf.NotaFiscal, Nf.Peso, Nf.ValorDaNota From CONHECIMENTONOTAFISCAL Nf "
    "join CONTARECEBERCONHECIMENTO CRCnh on (CRCnh.FilialLancamento=Nf.FilialLancamento and CRCnh.Controle=Nf.Controle) Where "
    "CRCnh.Empresa=:P0 and CRCnh.Fatura=:P1 and CRCnh.SerieDaFatura=:P2 order by Nf.FilialLancamento, Nf.Controle, Nf.SerieDaNota, Nf.NotaFiscal";
// Under the special regime: a grouping bill's former bills in the order of their number, and each
// former bill with what the collection files read of it.
inline constexpr char ConhecimentosDoGrupo[] =
    "Select FilialLancamentoAntigo, ControleAntigo From CONHECIMENTOGRUPO Where FilialLancamento=:FilialLancamento and Controle=:Controle "
    "Order By ControleAntigo, FilialLancamentoAntigo";
inline constexpr char ConhecimentoAntigoDoGrupo[] =
    "Select Cnh.FilialOrigem, Cnh.SerieDoConhecimento, Cnh.Conhecimento, Cnh.DataDeEmissao, Fil.Cnpj as CnpjDaFilial, Cnh.CifFob, Cnh.Peso, "
    "Cnh.FreteTotal, Cnh.FreteBaseDeCalculo, Cnh.FreteAliquotaIcms, Cnh.FreteAliquotaIss, Cnh.FreteIcms, Cnh.FretePeso, Cnh.FreteValor, "
    "Cnh.FreteCat, Cnh.ValorDaNota, Cnh.FretePedagio, Cnh.FreteGris, Cnh.CnpjRemetente, Cnh.Servico, Cnh.ClasseCfop, Cnh.Cfop "
    "From CONHECIMENTO Cnh left join FILIAL Fil on (Cnh.FilialOrigem=Fil.Filial) Where Cnh.FilialLancamento=:FilialLancamento and "
    "Cnh.Controle=:Controle";

}  // namespace cv::edi::consulta
