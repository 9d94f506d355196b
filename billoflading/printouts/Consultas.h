#pragma once
// SQL texts of the bill of lading printouts, in the dialect both engines take: the print record
// the server prepares for one bill, its two nested sets, and the further statements of the
// holder that layouts open with their own parameters.

namespace cv::billoflading::printouts::consulta {

// The print record of one bill. Rules the server settles:
// - parties (Remetente, Destinatario, RFrete = the freight payer, Consig) are CLIENTE rows by
//   the bill's CNPJs; FilOrigem/FilDestino the FILIAL rows; De/Ate and LocalColeta/LocalEntrega
//   the CIDADE rows of the bill's city codes;
// - the redispatch block is the bill's ConhecimentoRedespacho row (FilialLancamentoRedespacho is
//   null without one); the "Novo" block is the CLIENTE row of the bill's CnpjRedespacho;
// - EndEntrega is the bill's ConhecimentoLocalDeEntrega row; Cobranca the payer's;
// - SetorDoCliente, DiasGastosNaEntrega, RegiaoCliente and CodigoDaRegiao have no column in the
//   bill tables and come null.
// Left joins throughout, so a bill whose parties are not registered still prints. Types and
// sizes are the server's declared record, not the columns'.
inline constexpr auto CtrcImpNova =
    "Select C.FilialLancamento, C.Controle, C.Servico, C.Empresa, C.FilialOrigem, C.FilialDestino, C.SerieDoConhecimento, "
    "C.Conhecimento, C.TipoDeDocumento, C.MeioDeTransporte, C.DataDeCadastro, C.DataDeColeta, C.DataDeEmissao, "
    "C.PrevisaoDeEntrega, C.DataDeEntrega, C.CnpjRemetente, C.CnpjDestinatario, C.CnpjResponsavelPeloFrete, "
    "C.CnpjConsignatario, C.CifFob, C.Natureza, C.Especie, C.Volumes, C.Peso, C.PesoCubado, C.MetragemCubica, "
    "C.FretePeso, C.FreteValor, C.FretePercentual, C.FretePesoExcedente, C.FreteCat, C.FreteDespacho, C.FretePorNotaFiscal, "
    "C.FreteTaxas, C.FreteGris, C.FretePedagio, C.FreteSeguro, C.FreteColeta, C.FreteEntrega, C.FreteOutros, C.FreteIcmsIss, "
    "C.FreteBaseDeCalculo, C.FreteAliquotaIcms, C.FreteIcms, C.FreteAliquotaIss, C.FreteIss, C.FreteTotal, "
    "C.LocalDeColeta, C.LocalDeEntrega, C.CalculadoDe, C.CalculadoAte, C.ClasseCfop, C.Cfop, C.Usuario, C.CepParaSetorizar, "
    "C.SituacaoDoCalculoDoFrete, C.SituacaoDaImpressaoDoCtrc, Cast(Null As Varchar(20)) SetorDoCliente, C.ChaveDoSetor, "
    "Cast(Null As Integer) DiasGastosNaEntrega, Cast(Null As Varchar(20)) RegiaoCliente, Cast(Null As Varchar(6)) CodigoDaRegiao, "
    "C.RegistroTransferido, C.PlacaDoVeiculo, C.TabelaDoVeiculo, C.Tabela, C.Vigencia, C.Rota, C.Tarifa, "
    "Rem.Inscricao InscricaoRemetente, Rem.RazaoSocial RazaoSocialRemetente, Rem.TipoDeEndereco TipoDeEnderecoRemetente, "
    "Rem.Endereco EnderecoRemetente, Rem.Numero NumeroRemetente, Rem.Bairro BairroRemetente, Rem.Cidade CidadeRetente, "
    "Rem.Uf UfRemetente, Rem.Cep CepRemetente, "
    "Des.Inscricao InscricaoDestinatario, Des.RazaoSocial RazaoSocialDestinatario, Des.TipoDeEndereco TipoDeEnderecoDestinatario, "
    "Des.Endereco EnderecoDestinatario, Des.Numero NumeroDestinatario, Des.Bairro BairroDestinatario, "
    "Des.Cidade CidadeDestinatario, Des.Uf UfDestinatario, Des.Cep CepDestinatario, "
    "RFr.Inscricao InscricaoRFrete, RFr.RazaoSocial RazaoSocialRFrete, RFr.TipoDeEndereco TipoDeEnderecoRFrete, "
    "RFr.Endereco EnderecoRFrete, RFr.Numero NumeroRFrete, RFr.Bairro BairroRFrete, RFr.Cidade CidadeRFrete, RFr.Uf UfRFrete, "
    "RFr.Cep CepRFrete, RFr.Fantasia FatasiaRFrete, "
    "Csg.Inscricao InscricaoConsig, Csg.RazaoSocial RazaoSocialConsig, Csg.TipoDeEndereco TipoDeEnderecoConsig, "
    "Csg.Endereco EnderecoConsig, Csg.Numero NumeroConsig, Csg.Bairro BairroConsig, Csg.Cidade CidadeConsig, Csg.Uf UfConsig, "
    "Csg.Cep CepConsig, "
    "CDe.Uf UfDe, CDe.Cidade CidadeDe, CAte.Uf UfAte, CAte.Cidade CidadeAte, "
    "FiO.Cnpj CnpjFilOrigem, FiO.Inscricao InscricaoFilOrigem, FiO.Filial FilialFilOrigem, FiO.Sigla SiglaFilOrigem, "
    "FiO.TipoDeEndereco TipoDeEnderecoFilOrigem, FiO.Endereco EnderecoFilOrigem, FiO.Numero NumeroFilOrigem, "
    "FiO.Bairro BairroFilOrigem, FiO.Cidade CidadeFilOrigem, FiO.Uf UfFilOrigem, FiO.Cep CepFilOrigem, FiO.Fone FoneFilOrigem, "
    "FiO.Observacao1 Observacao1FilOrigem, FDe.Sigla SiglaFilDestino, "
    "Red.FilialLancamento FilialLancamentoRedespacho, C.RedespachoCifFob, Red.Cnpj CnpjRedespacho, "
    "Red.Inscricao InscricaoRedespacho, Red.Fantasia FantasiaRedespacho, Red.Empresa EmpresaRedespacho, "
    "Red.TipoDeEndereco TipoDeEnderecoRedespacho, Red.Endereco EnderecoRedespacho, Red.Numero NumeroRedespacho, "
    "Red.Bairro BairroRedespacho, Red.Cidade CidadeRedespacho, Red.Uf UfRedespacho, Red.Cep CepRedespacho, "
    "Red.Fone FoneRedespacho, "
    "CCol.Uf UfLocalColeta, CCol.Cidade CidadeLocalColeta, Ent.TipoDeEndereco TipoDeEnderecoEndEntrega, "
    "CEnt.Uf UfLocalEntrega, CEnt.Cidade CidadeLocalEntrega, Ent.Endereco EnderecoEndEntrega, Ent.Numero NumeroEndEntrega, "
    "Ent.Bairro BairroEndEntrega, Ent.Cidade CidadeEndEntrega, Ent.Uf UfEndEntrega, Ent.Cep CepEndEntrega, "
    "C.ValorDaNota, C.FreteTotalSubstituicao, C.TotalDePalete, "
    "RNo.Cnpj CnpjRedespachoNovo, RNo.Fantasia FantasiaRedespachoNovo, RNo.RazaoSocial RedespachoRazaoSocialNovo, "
    "RNo.TipoDeEndereco RedespachoTipoDeEnderecoNovo, RNo.Endereco RedespachoEnderecoNovo, RNo.Numero RedespachoNumeroNovo, "
    "RNo.Bairro RedespachoBairroNovo, RNo.Cidade RedespachoCidadeNovo, RNo.Uf RedespachoUfNovo, RNo.Cep RedespachoCepNovo, "
    "RNo.Inscricao RedespachoInscricaoNovo, RNo.ComplementoEndereco RedespachoComplEnderecoNovo, "
    "RFr.Cobranca, C.FreteAdeme FreteAdeme_1 "
    "From CONHECIMENTO C "
    "left join CLIENTE Rem on (Rem.Cnpj=C.CnpjRemetente) "
    "left join CLIENTE Des on (Des.Cnpj=C.CnpjDestinatario) "
    "left join CLIENTE RFr on (RFr.Cnpj=C.CnpjResponsavelPeloFrete) "
    "left join CLIENTE Csg on (Csg.Cnpj=C.CnpjConsignatario) "
    "left join CIDADE CDe on (CDe.CodigoDaCidade=C.CalculadoDe) "
    "left join CIDADE CAte on (CAte.CodigoDaCidade=C.CalculadoAte) "
    "left join CIDADE CCol on (CCol.CodigoDaCidade=C.LocalDeColeta) "
    "left join CIDADE CEnt on (CEnt.CodigoDaCidade=C.LocalDeEntrega) "
    "left join FILIAL FiO on (FiO.Filial=C.FilialOrigem) "
    "left join FILIAL FDe on (FDe.Filial=C.FilialDestino) "
    "left join ConhecimentoRedespacho Red on (Red.FilialLancamento=C.FilialLancamento and Red.Controle=C.Controle) "
    "left join ConhecimentoLocalDeEntrega Ent on (Ent.FilialLancamento=C.FilialLancamento and Ent.Controle=C.Controle) "
    "left join CLIENTE RNo on (RNo.Cnpj=C.CnpjRedespacho) "
    "where C.FilialLancamento=:FilialLancamento and C.Controle=:Controle";

// The bill's shipper invoices and observation lines, in their stored order.
inline constexpr auto CtrcNfImpNova =
    "Select NotaFiscal, ValorDaNota, Volumes, Peso From ConhecimentoNotaFiscal "
    "where FilialLancamento=:FilialLancamento and Controle=:Controle Order By NotaFiscal, SerieDaNota, Cnpj";
inline constexpr auto CtrcObsImpNova =
    "Select Observacao From ConhecimentoObservacao where FilialLancamento=:FilialLancamento and Controle=:Controle "
    "Order By Linha";

// --- further datasets of the holder (general provider unless said) --------------------------------

inline constexpr auto LocalDeColetaEntrega =
    "Select Col.Uf as ColetaUf, Col.Cidade as ColetaCidade, Ent.Uf as EntregaUf, Ent.Cidade as EntregaCidade "
    "From Cidade Col, Cidade Ent where Col.CodigoDaCidade=:CodigoDaCidadeCol and Ent.CodigoDaCidade=:CodigoDaCidadeEnt";
inline constexpr auto CalculadoDeAte =
    "Select De.Uf as CalculadoDeUf, De.Cidade as CalculadoDeCidade, Ate.Uf as CalculadoAteUf, Ate.Cidade as CalculadoAteCidade "
    "From Cidade De, Cidade Ate where De.CodigoDaCidade=:CodigoDaCidadeDe and Ate.CodigoDaCidade=:CodigoDaCidadeAte";
inline constexpr auto ResponsavelPeloFrete =
    "Select Cnpj,Inscricao,RazaoSocial,TipoDeEndereco, Endereco,Numero,Bairro, Cidade,Uf,Cep,Fantasia, Condicao From Cliente "
    "where Cnpj=:Cnpj";
// ClientDataSet_Remetente, _Destinatario and _Consignatario; a layout reads the columns by position
// in this order.
inline constexpr auto ClientePorCnpj =
    "Select Cnpj,Inscricao,RazaoSocial,TipoDeEndereco, Endereco,Numero,Bairro, Cidade,Uf,Cep From Cliente where Cnpj=:Cnpj";
inline constexpr auto Filial =
    "Select Fil.Cnpj, Fil.Inscricao, Emp.RazaoSocial, Fil.Filial, Fil.Sigla, Fil.TipoDeEndereco, Fil.Endereco, Fil.Numero, "
    "Fil.Bairro, Fil.Cidade, Fil.Uf, Fil.Cep, Fil.Fone, Fil.Observacao1 From EMPRESA Emp, FILIAL Fil "
    "where (Fil.Filial=:P0) and (Fil.Empresa=Emp.Empresa)";
inline constexpr auto FilialDestino = "Select Sigla From FILIAL where Filial=:P0";
inline constexpr auto Veiculo =
    "Select Mot.Nome, Tipo.Descricao, Vei.Cidade, Vei.Uf, Marca.Descricao Marca From VEICULO Vei, MotoristaProprietario Mot, "
    "VeiculoTipo Tipo, VeiculoMarca Marca Where Mot.CnpjCpf = Vei.Motorista and Vei.Tipo = Tipo.Tipo and "
    "Vei.Marca = Marca.Marca and Placa = :P0";
inline constexpr auto DadosDoVeiculo =
    "Select V.Proprietario,V.Motorista,V.Cidade,V.Uf, P.Nome NomeProprietario, M.Nome NomeMotorista from Veiculo V "
    "left join MotoristaProprietario P on (V.Proprietario=P.CnpjCpf) left join MotoristaProprietario M on (V.Motorista=M.CnpjCpf) "
    "where V.Placa=:Placa";
inline constexpr auto VeiculoZanquesa = "Select Descricao From TABELAPAGAMENTOAUTONOMOS where Filial=:P0 and Codigo=:P1";
inline constexpr auto DescricaoZanquesaTabela =
    "Select Observacao from TabelaDeFreteTarifa where Tabela=:Tabela and Vigencia=:Vigencia and Rota=:Rota and Tarifa=:Tarifa";
inline constexpr auto Icms =
    "Select AliquotaContribuinte,AliquotaNaoContribuinte From ICMS where UFOrigem=:UfOrigem and UFDestino=:UFDestino";
inline constexpr auto CtrcCubagem =
    "Select NotaFiscal,Altura,Largura,Comprimento,Quantidade,MetragemCubica from ConhecimentoCubagem "
    "where FilialLancamento=:FilialLancamento and Controle=:Controle";
// The first bracket a weight falls in is the first row in this order, on every engine.
inline constexpr auto IcmsCabrunelCE = "Select * from IcmsCabrunelCE Order By PesoDe, PesoAte";

// --- statements the layouts give ClientDataSet_Geral ---------------------------------------------

// The payer's seller (layout 0013); with several, the lowest seller code.
inline constexpr auto VendedorDoPagador =
    "Select CV.Vendedor,V.Nome from ClienteVendedor CV left join Cliente C on (CV.Cnpj=C.Cnpj) "
    "left join Vendedor V on (CV.Filial=V.Filial and CV.Vendedor=V.Vendedor and CV.Filial=C.Filial and CV.Cnpj=C.Cnpj) "
    "where CV.Cnpj=:Cnpj Order By CV.Vendedor LIMIT 1";
// The code of the bill's sector (layout 0027).
inline constexpr auto CodigoDoSetor = "Select CodigoDoSetor From Setor where ChaveDoSetor=:P0";
// A party's business telephone (layout 0035).
inline constexpr auto TelefoneComercial =
    "select Contato from ClienteContato where TipoDeContato='TELEFONE COMERCIAL' and Cnpj=:Cnpj";
// The bill's first cubage row (layout 0035), in the order the rows were entered.
inline constexpr auto PrimeiraCubagem =
    "Select Altura,Largura,Comprimento,Quantidade,MetragemCubica From ConhecimentoCubagem "
    "where FilialLancamento=:P0 and Controle=:P1 Order By Ordem";
// The fiscal seal and the vehicle's city and state (ClientDataSet_Geral).
inline constexpr auto SeloEVeiculo =
    "Select Cnh.SeloFiscal, Vei.Cidade, Vei.Uf from Conhecimento Cnh left join Veiculo Vei on (Cnh.PlacaDoVeiculo=Vei.Placa) "
    "where FilialLancamento=:FilialLancamento and Controle=:Controle";
// The payer's client status (ClientDataSet_Geral1).
inline constexpr auto SituacaoDoPagador = "Select Cobranca, Condicao, ClienteBloqueado from CLIENTE where Cnpj=:Cnpj";

// The payer's seller at the payer's own branch (layout 0064); with several, the lowest code.
inline constexpr auto VendedorNaFilialDoPagador =
    "Select CV.Vendedor from Cliente C join ClienteVendedor CV on (CV.Filial=C.Filial and CV.Cnpj=C.Cnpj) "
    "where C.Cnpj=:Cnpj Order By CV.Vendedor LIMIT 1";
// The bill that lists a note of the sender as a minuta (layout 0057).
inline constexpr auto MinutaDaNota =
    "Select C.Conhecimento from ConhecimentoNotaFiscal N join Conhecimento C on (C.FilialLancamento=N.FilialLancamento "
    "and C.Controle=N.Controle) where N.NotaFiscal=:NotaFiscal and N.Cnpj=:Cnpj and N.SerieDaNota='MINUTA' "
    "Order By N.FilialLancamento, N.Controle LIMIT 1";
// The carrier's payment and the trailer of a bill (layout 0061).
inline constexpr auto PagamentoDoCarreteiro =
    "Select Carreto,Pedagio,Adiantamento,SegundaPlaca,TerceiraPlaca from Conhecimento "
    "where FilialLancamento=:FilialLancamento and Controle=:Controle";
// The payer's payment condition and the business telephones of sender and consignee (layout
// 0066); the bill's own row comes back whatever the parties lack.
inline constexpr auto CondicaoEContatos =
    "Select R.Condicao, RC.Contato ContatoRem, RD.Contato ContatoDes from Conhecimento C "
    "left join Cliente R on (C.CnpjResponsavelPeloFrete=R.Cnpj) "
    "left join ClienteContato RC on (RC.Cnpj=C.CnpjRemetente and RC.TipoDeContato='TELEFONE COMERCIAL') "
    "left join ClienteContato RD on (RD.Cnpj=C.CnpjDestinatario and RD.TipoDeContato='TELEFONE COMERCIAL') "
    "where C.FilialLancamento=:FilialLancamento and C.Controle=:Controle LIMIT 1";
// The owner and driver of a bill's trailer (layout 0061), in the columns of DadosDoVeiculo.
inline constexpr auto DadosDoReboque =
    "Select V.Proprietario,V.Motorista,V.Cidade,V.Uf, P.Nome NomeProprietario, M.Nome NomeMotorista from Conhecimento C "
    "join Veiculo V on (V.Placa=Trim(C.SegundaPlaca)) left join MotoristaProprietario P on (V.Proprietario=P.CnpjCpf) "
    "left join MotoristaProprietario M on (V.Motorista=M.CnpjCpf) "
    "where C.FilialLancamento=:FilialLancamento and C.Controle=:Controle";

inline constexpr const char *TodasDoConhecimento[] = {
    CtrcImpNova, CtrcNfImpNova, CtrcObsImpNova, LocalDeColetaEntrega, CalculadoDeAte, ResponsavelPeloFrete, ClientePorCnpj,
    Filial, FilialDestino, Veiculo, DadosDoVeiculo, VeiculoZanquesa, DescricaoZanquesaTabela, Icms, CtrcCubagem, IcmsCabrunelCE,
    VendedorDoPagador, CodigoDoSetor, TelefoneComercial, PrimeiraCubagem, SeloEVeiculo, SituacaoDoPagador,
    VendedorNaFilialDoPagador, MinutaDaNota, PagamentoDoCarreteiro, CondicaoEContatos, DadosDoReboque,
};

// What some continuous-form layouts read besides: the bill's invoices again, the freight table
// validity's start and the service's description (through ClientDataSet_Geral and _Geral1).
inline constexpr auto NotasDaTabela =
    "Select NotaFiscal, Volumes, Peso, ValorDaNota From ConhecimentoNotaFiscal Where FilialLancamento=:FilialLancamento  "
    "and Controle=:Controle";
inline constexpr auto InicioDaVigencia = "Select PeriodoInicial from TabelaDeFreteVigencia where Tabela=:Tabela and Vigencia=:Vigencia";
inline constexpr auto DescricaoDoServico = "Select Descricao from ConhecimentoServico where Servico=:Servico";
inline constexpr const char *DosFormularios[] = {NotasDaTabela, InicioDaVigencia, DescricaoDoServico};

// The bill's cubage rows as a layout lists them, in the order they were entered.
inline constexpr auto MedidasDaCubagem =
    "Select Altura,Largura,Comprimento,Quantidade from ConhecimentoCubagem "
    "where FilialLancamento=:FilialLancamento and Controle=:Controle Order By Ordem";
// The client's seller at the client's own branch (none without a client row or a seller there);
// with several, the lowest code.
inline constexpr auto VendedorNaFilialDoCliente =
    "Select CV.Vendedor from Cliente C join ClienteVendedor CV on (CV.Filial=Trim(C.Filial) and CV.Cnpj=C.Cnpj) "
    "where C.Cnpj=:Cnpj Order By CV.Vendedor";
inline constexpr const char *DasFormasDeCliente[] = {MedidasDaCubagem, VendedorNaFilialDoCliente};

// The minutas: a party's contacts of one kind (0056 takes the first row).
inline constexpr auto ContatosPorTipo = "Select Nome,Contato from ClienteContato where TipoDeContato=:TipoDeContato and Cnpj=:Cnpj";
// The page-report minutas: the recipient's address complement; a client's contacts other than
// the three kinds given (its telephones, in the server's order); a note's purchase order and
// order; the driver of a plate.
inline constexpr auto ComplementoDoCliente = "Select ComplementoEndereco from Cliente where Cnpj=:Cnpj";
inline constexpr auto ContatosMenosTipos =
    "Select Contato from ClienteContato where TipoDeContato<>:TipoDeContato1 and TipoDeContato<>:TipoDeContato2 "
    "and TipoDeContato<>:TipoDeContato3 and Cnpj=:Cnpj";
inline constexpr auto PedidoDaNota =
    "Select OrdemDeCompraAlternativo,PedidoDeCompra from ConhecimentoNotaFiscal where FilialLancamento=:FilialLancamento "
    "and Controle=:Controle and NotaFiscal=:NotaFiscal";
inline constexpr auto MotoristaDaPlaca =
    "Select M.Nome from Veiculo V left join MotoristaProprietario M on (V.Motorista=M.CnpjCpf) where V.Placa=:Placa";
inline constexpr const char *DasMinutas[] = {ContatosPorTipo, NotasDaTabela, CtrcCubagem, ComplementoDoCliente,
                                             ContatosMenosTipos, PedidoDaNota, MotoristaDaPlaca};

} // namespace cv::billoflading::printouts::consulta
