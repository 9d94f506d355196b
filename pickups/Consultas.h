#pragma once
// The pickup subsystem's SQL texts, in the dialect both engines take. Parameters are named.

namespace cv::pickups::consulta {

// An order by its printed number in a branch (the number zero-padded to 8).
inline constexpr auto ColetaPorNumero =
    "Select FilialLancamento, Controle, CnpjRemetente, SituacaoDaColeta From Coleta "
    "where FilialOrigem=:FilialOrigem and Coleta=:Coleta";

// The sender's open, printed orders that announced one of the bill's invoice numbers.
inline constexpr auto ColetasDoRemetentePorNotaFiscal =
    "Select FilialLancamento, Controle From Coleta where CnpjRemetente=:CnpjRemetente and "
    "SituacaoDaColeta='AGUARDANDO COLETAR' and SituacaoImpressao='IMPRESSAO EFETUADA' and "
    "NotaFiscal in (:NotaFiscal01,:NotaFiscal02,:NotaFiscal03,:NotaFiscal04,:NotaFiscal05,"
    ":NotaFiscal06,:NotaFiscal07,:NotaFiscal08,:NotaFiscal09,:NotaFiscal10)";

// All of a sender's open, printed orders, as the invoice entry's chooser lists them.
inline constexpr auto ColetasPendentesImpressasDoRemetente =
    "Select C.FilialLancamento,C.Controle,C.Coleta,C.SerieDaColeta,C.PedidoDataHora,C.Natureza,C.Especie,C.Volumes,C.Peso, "
    "Des.Cidade CidadeDes, Des.Uf UfDes,Des.RazaoSocial RazaoSocialDes,Rem.RazaoSocial RazaoSocialRem, C.NotaFiscal, "
    "C.CnpjRemetente,C.CnpjDestinatario,C.Usuario,C.Uf UfInformada,C.Cidade CidadeInformada,C.Pedido, "
    "C.CobrarTarifaDeColeta,C.TarifaDeColeta From Coleta C "
    "left join Cliente Rem on (C.CnpjRemetente=Rem.Cnpj) left join Cliente Des on (C.CnpjDestinatario=Des.Cnpj) "
    "where C.CnpjRemetente=:CnpjRemetente and C.SituacaoImpressao='IMPRESSAO EFETUADA' "
    "and C.SituacaoDaColeta='AGUARDANDO COLETAR' Order By C.FilialLancamento, C.Controle";

inline constexpr auto SituacaoParaBaixa =
    "Select SituacaoDaColeta From Coleta where FilialLancamento=:FilialLancamento and Controle=:Controle";

inline constexpr auto BaixaColeta =
    "Update Coleta Set SituacaoDaColeta='COLETA EFETUADA', DataDaColeta=:DataDaColeta "
    "where FilialLancamento=:FilialLancamento and Controle=:Controle";

inline constexpr auto VinculaAoCte =
    "Update Coleta Set FilialCte=:FilialCte, ControleCte=:ControleCte "
    "where FilialLancamento=:FilialLancamento and Controle=:Controle";

inline constexpr auto LiberaDoCte =
    "Update Coleta Set FilialCte=Null, ControleCte=Null where FilialCte=:FilialCte and ControleCte=:ControleCte";

inline constexpr auto MaiorSequenciaDoHistorico =
    "Select Max(Sequencia) From ColetaHistorico where FilialLancamento=:FilialLancamento and Controle=:Controle";

inline constexpr auto InsereHistorico =
    "Insert Into ColetaHistorico (FilialLancamento, Controle, Sequencia, Usuario, Historico) "
    "Values (:FilialLancamento, :Controle, :Sequencia, :Usuario, :Historico)";

// The delivery lists that carry an order (the cancellation refuses it).
inline constexpr auto RelacaoDaColeta =
    "Select Filial, Serie, RelacaoDeEntrega From RelacaoDeEntregaColeta "
    "where FilialLancamento=:FilialLancamento and Controle=:Controle Order By Filial, RelacaoDeEntrega";

// The order the write-off, cancellation and reversal screens show: one of the branch by its
// printed number, with its sender's name (an order whose sender is not registered is not found).
inline constexpr auto OrdemDaBaixaPorNumero =
    "Select Col.FilialLancamento, Col.Controle, Col.Empresa, Col.FilialOrigem, Col.Coleta, Col.ColetaAutomatica, Col.Pedido, "
    "Col.PedidoDataHora, Col.DataParaColeta, Col.Usuario, Col.CadastroDestinatario, Col.CnpjRemetente, Col.CnpjDestinatario, "
    "Col.Pessoa, Col.CifFob, Col.NotaFiscal, Col.Natureza, Col.Especie, Col.Volumes, Col.Peso, Col.RetirarAte, Col.Uf, Col.Cidade, "
    "Col.SituacaoImpressao, Col.DataDaColeta, Col.SituacaoDaColeta, Col.FilialCte, Cli.RazaoSocial From Coleta Col "
    "inner join Cliente Cli on (Col.CnpjRemetente=Cli.Cnpj) where Col.FilialLancamento=:FilialLancamento and Col.Coleta=:Coleta";

// What the server re-reads, under the order's lock, before it moves the order.
inline constexpr auto ColetaParaMovimento =
    "Select SituacaoDaColeta, SituacaoImpressao, Pedido, DataDaColeta, FilialCte From Coleta "
    "where FilialLancamento=:FilialLancamento and Controle=:Controle";

inline constexpr auto MovimentaColeta =
    "Update Coleta Set SituacaoDaColeta=:SituacaoDaColeta, SituacaoImpressao=:SituacaoImpressao "
    "where FilialLancamento=:FilialLancamento and Controle=:Controle";

inline constexpr auto MovimentaColetaComData =
    "Update Coleta Set SituacaoDaColeta=:SituacaoDaColeta, SituacaoImpressao=:SituacaoImpressao, DataDaColeta=:DataDaColeta "
    "where FilialLancamento=:FilialLancamento and Controle=:Controle";

inline constexpr auto InsereObservacao =
    "Insert Into ColetaObservacao (FilialLancamento, Controle, Linha, Observacao) "
    "Values (:FilialLancamento, :Controle, :Linha, :Observacao)";

// The client movement report: the orders of one branch in a period where the client is the
// sender (or the recipient, with the recipient only by left join), joined with those where it
// is the recipient; UNION keeps each row once.
inline constexpr auto ColetasDoClienteComoParte =
    "Select Col.Coleta, Col.PedidoDataHora, Col.DataDaColeta, Col.Volumes, Col.Peso, Col.Uf, Col.Cidade, "
    "Reme.RazaoSocial as Remetente, Dest.RazaoSocial as Destinatario From Coleta Col "
    "inner join Cliente Reme on (Col.CnpjRemetente=Reme.Cnpj) left outer join Cliente Dest on (Col.CnpjDestinatario=Dest.Cnpj) "
    "where Col.FilialOrigem=:P0 and %1=:P1 and Col.SituacaoDaColeta<>'CANCELADA' and Col.Pedido>=:P2 and Col.Pedido<=:P3 ";
inline constexpr auto ColetasDoClienteComoDestinatario =
    "Union Select Col.Coleta, Col.PedidoDataHora, Col.DataDaColeta, Col.Volumes, Col.Peso, Col.Uf, Col.Cidade, "
    "Reme.RazaoSocial as Remetente, Dest.RazaoSocial as Destinatario From Coleta Col "
    "inner join Cliente Reme on (Col.CnpjRemetente=Reme.Cnpj) inner join Cliente Dest on (Col.CnpjDestinatario=Dest.Cnpj) "
    "where Col.FilialOrigem=:P4 and Col.CnpjDestinatario=:P5 and Col.SituacaoDaColeta<>'CANCELADA' and Col.Pedido>=:P6 "
    "and Col.Pedido<=:P7";

// The report of pickups not carried out: the base text, then its pieces in this order.
inline constexpr auto ColetasDoSetor =
    "Select Col.Usuario, Col.Placa,Col.DataDaColeta,Col.FilialDestino,Col.BairroRemetente,Col.CidadeRemetente,Col.UfRemetente,"
    "Col.TelefoneRemetente,Col.Coleta,Col.DataHoraImpressao, Col.PedidoDataHora, Col.DataParaColeta,  Col.Volumes, Col.Peso, "
    "Dest.Uf, Dest.Cidade,Col.Pessoa, Reme.RazaoSocial as Remetente, Dest.RazaoSocial as Destinatario,G.NomeDoGrupo, "
    "S.Bairro BairroSetor From  (Coleta Col left join GrupoSetor GS on (GS.ChaveDoSetor=Col.ChaveDoSetor) left join Grupo G "
    "on (G.OrdemDoGrupo=GS.ChaveDoGrupo) left join Setor S on (S.ChaveDoSetor=Col.ChaveDoSetor) Left Outer Join Cliente Dest "
    "On (Col.CnpjDestinatario=Dest.Cnpj)), Cliente Reme where ((Col.FilialLancamento=:FilialLancamento and "
    "(Col.CnpjRemetente=Reme.Cnpj)) ";
inline constexpr auto ColetasDoSetorUmRemetente = " and Col.CnpjRemetente=:CnpjRemetente ";
inline constexpr auto ColetasDoSetorUmDestinatario = " and Col.CnpjDestinatario=:CnpjDestinatario ";
inline constexpr auto ColetasDoSetorPeriodo = " and Col.Pedido>=:Inicio and Col.Pedido<=:Fim ";
inline constexpr auto ColetasDoSetorSituacao = "and Col.SituacaoDaColeta=:SituacaoDaColeta) ";
inline constexpr auto ColetasDoSetorDestino = "and Col.FilialDestino=:FilialDestino ";
inline constexpr auto ColetasDoSetorTodasAsSituacoes = ")";

// The client's name and address at the head of the movement report, and the name the sector
// report shows for a typed CNPJ.
inline constexpr auto ClienteDoRelatorio =
    "Select Cnpj, RazaoSocial, TipoDeEndereco,Endereco,Numero,Bairro,Cidade,Uf,Cep From Cliente where Cnpj=:Cnpj";
inline constexpr auto NomeDoCliente = "Select RazaoSocial from Cliente where Cnpj=:Cnpj";
inline constexpr auto TodasAsFiliais = "Select Filial, Sigla From Filial Order By Filial";
inline constexpr auto FilialDaSessao = "Select Filial, Sigla From Filial where Filial=:P0";
// The printed order's sector: the sector whose postal-code range holds the pickup place's CEP
// (digits only, as the street table keeps it), when that CEP is a known street's.
inline constexpr auto SetorPorCep =
    "Select S.CodigoDoSetor, S.Bairro From SETOR S inner join SETORCEP SC on (S.ChaveDoSetor=SC.ChaveDoSetor) "
    "inner join LOGRADOURO L on (L.CepDoLogradouro>=SC.CepInicial and L.CepDoLogradouro<=SC.CepFinal) "
    "where L.CepDoLogradouro=:Cep Order By S.CodigoDoSetor";

// The branch that serves a city, with its abbreviation.
inline constexpr auto FilialQueAtendeACidade =
    "Select Fil.Filial, Fil.Sigla From CidadeAtendidaPelaFilial Ate, CIDADE Cid, FILIAL Fil "
    "where Ate.CodigoDaCidade=Cid.CodigoDaCidade and Ate.Filial=Fil.Filial and Cid.Uf=:Uf and Cid.Cidade=:Cidade "
    "Order By Fil.Filial";

inline constexpr auto GrupoDoSetor =
    "Select G.NomeDoGrupo From Grupo G, GrupoSetor GS where G.OrdemDoGrupo=GS.ChaveDoGrupo and GS.ChaveDoSetor=:ChaveDoSetor "
    "Order By G.NomeDoGrupo";

inline constexpr auto BairroDoSetor = "Select Bairro From SETOR where ChaveDoSetor=:ChaveDoSetor";

inline constexpr auto VeiculoDaColeta =
    "Select Placa, SegundaPlaca, Motorista, RG, CNH, Telefone, TipoDeVeiculo From Coleta "
    "where FilialLancamento=:FilialLancamento and Controle=:Controle";

// The pickup register: the driver of a plate's vehicle, the branch list of new orders, the
// companies and the sender shown on the order.
inline constexpr auto MotoristaDaPlaca =
    "Select M.Nome, M.Rg, M.Telefone, VT.Descricao, M.Cnh From Veiculo V left join MotoristaProprietario M on "
    "(V.Motorista=M.CnpjCpf) left join VeiculoTipo VT on (V.Tipo=VT.Tipo) where V.Placa=:Placa";
inline constexpr auto FiliaisDoCadastro = "Select Empresa, Filial, Sigla From Filial where Filial <> 'FR' Order By Filial";
inline constexpr auto EmpresasDoCadastro = "Select Empresa, RazaoSocial From Empresa";
inline constexpr auto RemetenteDoCadastro =
    "Select Cnpj, Inscricao, Fantasia, RazaoSocial, TipoDeEndereco, Endereco, Numero, Bairro, Cidade, Uf, Cep From Cliente "
    "where Cnpj=:Cnpj";
inline constexpr auto ColetaVazia = "Select * From Coleta where FilialLancamento is Null";

// The sender and consignee entry of the register: a client by its pickup telephone, the start of
// its fantasy or legal name (the typed text escaped) or its CNPJ/CPF.
inline constexpr auto ClientePorTelefoneDeColeta =
    "Select Cli.Cnpj, Cli.Inscricao, Cli.Fantasia, Cli.RazaoSocial, Cli.TipoDeEndereco, Cli.Endereco, Cli.Numero, Cli.Bairro, "
    "Cli.Cidade, Cli.Uf, Cli.Cep From CLIENTE Cli, CLIENTECONTATO Con where Con.Contato=:Telefone and Con.Cnpj=Cli.Cnpj and "
    "Con.TipoDeContato=:P1";
inline constexpr auto ClientePorFantasia =
    "Select Cnpj, Inscricao, Fantasia, RazaoSocial, TipoDeEndereco, Endereco, Numero, Bairro, Cidade, Uf, Cep From Cliente "
    "where Fantasia Like :Fantasia ESCAPE '\\'";
inline constexpr auto ClientePorRazaoSocial =
    "Select Cnpj, Inscricao, Fantasia, RazaoSocial, TipoDeEndereco, Endereco, Numero, Bairro, Cidade, Uf, Cep From Cliente "
    "where RazaoSocial Like :RazaoSocial ESCAPE '\\'";
// The neighbourhood sector whose postal-code range holds a pickup CEP (digits only, as the ranges are kept).
inline constexpr auto SetorDoCepDeColeta =
    "Select SC.ChaveDoSetor from SetorCep SC, Setor S where SC.ChaveDoSetor=S.ChaveDoSetor and "
    "(:Cep >= CepInicial and :Cep <= CepFinal) and S.TipoDeSetor=:TipoDeSetor Order By SC.ChaveDoSetor";
// The branch serving the consignee's city (a null Filial when the city is known but not served).
inline constexpr auto FilialDestinoDaCidade =
    "Select CAPF.Filial from Cidade C left join CidadeAtendidaPelaFilial CAPF on (C.CodigoDaCidade=CAPF.CodigoDaCidade) "
    "where C.Cidade=:Cidade and C.Uf=:Uf Order By CAPF.Filial";

// What saving an order writes to its sender: the pickup address (an existing row only) and the
// pickup telephone contact.
inline constexpr auto OrdemParaOCliente =
    "Select CnpjRemetente, TipoDeEnderecoRemetente, EnderecoRemetente, NumeroRemetente, BairroRemetente, CidadeRemetente, "
    "UfRemetente, CepRemetente, ColetaComplemento, TelefoneRemetente, Pessoa From Coleta "
    "where FilialLancamento=:FilialLancamento and Controle=:Controle";
inline constexpr auto AtualizaClienteColeta =
    "Update ClienteColeta set TipoDeEndereco=:TipoDeEndereco,Endereco=:Endereco,Numero=:Numero,Bairro=:Bairro,Cidade=:Cidade,"
    "Uf=:Uf,Cep=:Cep,ColetaComplemento=:ColetaComplemento where Cnpj=:Cnpj";
inline constexpr auto ContatoDeColetaDoCliente =
    "Select Count(*) from ClienteContato where Contato=:Contato and Cnpj=:Cnpj and TipoDeContato=:TipoDeContato";
inline constexpr auto RenomeiaContatoDeColeta =
    "Update ClienteContato set Contato=:Contato,Nome=:Nome where Cnpj=:Cnpj and TipoDeContato=:TipoDeContato and Contato=:Contato1";
inline constexpr auto ContatosDeColetaDoCliente = "Select Count(*) from CLIENTECONTATO where Cnpj=:P0 and TIPODECONTATO=:P1";
inline constexpr auto InsereContatoDeColeta =
    "Insert Into CLIENTECONTATO (Cnpj,TipoDeContato,Contato,Nome) Values (:P0,:P1,:P2,:P3)";
// The service centre shows a sender's first pickup telephone by text, so that is the one a save
// of the centre corrects.
inline constexpr auto ContatosDeColetaPorTexto =
    "Select Contato from CLIENTECONTATO where Cnpj=:Cnpj and TipoDeContato=:TipoDeContato Order By Contato";

// The pickup e-mail's recipients: the sender's "E-MAIL COLETA" contacts.
inline constexpr auto EmailsDeColetaDoRemetente =
    "Select Contato from ClienteContato where Cnpj=:Cnpj and TipoDeContato=:TipoDeContato";

// The automatic pickups: the clients of a branch marked for a daily order, and the branch's
// pickup form series.
inline constexpr auto ClientesDaColetaAutomatica =
    "Select Cnpj, RazaoSocial From Cliente where Filial=:Filial and ColetaAutomatica='SIM' Order By Cnpj";
inline constexpr auto SerieDeColetaAutomatica =
    "Select Serie, CodigoDoFormulario From FORMULARIOSERIEFILIAL where Filial=:Filial  and TipoDeFormulario='COLETA'";

// The orders awaiting print: by origin branch at the first load, by entering branch on request,
// and a range of numbers of the entering branch whatever their print state.
inline constexpr auto AguardandoImpressaoPorOrigem =
    "Select Col.FilialLancamento, Col.Controle, Col.FilialOrigem, Col.Coleta, Col.DataHoraImpressao, Col.SituacaoImpressao, "
    "Cli.RazaoSocial From Coleta Col inner join Cliente Cli on (Col.CnpjRemetente=Cli.Cnpj) "
    "where Col.FilialOrigem=:Filial and Col.SituacaoImpressao='AGUARDANDO IMPRESSAO' Order By Col.Coleta";
inline constexpr auto AguardandoImpressaoPorLancamento =
    "Select Col.FilialLancamento, Col.Controle, Col.FilialOrigem, Col.Coleta, Col.DataHoraImpressao, Col.SituacaoImpressao, "
    "Cli.RazaoSocial From Coleta Col inner join Cliente Cli on (Col.CnpjRemetente=Cli.Cnpj) "
    "where Col.FilialLancamento=:Filial and Col.SituacaoImpressao='AGUARDANDO IMPRESSAO' Order By Col.Coleta";
inline constexpr auto ColetasDaFaixaParaImpressao =
    "Select Col.FilialLancamento, Col.Controle, Col.FilialOrigem, Col.Coleta, Col.DataHoraImpressao, Col.SituacaoImpressao, "
    "Cli.RazaoSocial From Coleta Col inner join Cliente Cli on (Col.CnpjRemetente=Cli.Cnpj) "
    "where Col.FilialLancamento=:Filial and Col.Coleta >= :Inicial and Col.Coleta <= :Final Order By Col.Coleta";

inline constexpr const char *Todas[] = {
    ColetaPorNumero, ColetasDoRemetentePorNotaFiscal, ColetasPendentesImpressasDoRemetente, SituacaoParaBaixa,
    BaixaColeta, VinculaAoCte, LiberaDoCte, MaiorSequenciaDoHistorico, InsereHistorico, RelacaoDaColeta,
    OrdemDaBaixaPorNumero, ColetaParaMovimento, MovimentaColeta, MovimentaColetaComData, InsereObservacao,
    ClienteDoRelatorio, NomeDoCliente, TodasAsFiliais, FilialDaSessao,
    SetorPorCep, FilialQueAtendeACidade, GrupoDoSetor, BairroDoSetor, VeiculoDaColeta,
    MotoristaDaPlaca, FiliaisDoCadastro, EmpresasDoCadastro, RemetenteDoCadastro, ColetaVazia,
    ClientePorTelefoneDeColeta, ClientePorFantasia, ClientePorRazaoSocial, SetorDoCepDeColeta, FilialDestinoDaCidade,
    OrdemParaOCliente, AtualizaClienteColeta, ContatoDeColetaDoCliente, RenomeiaContatoDeColeta, ContatosDeColetaDoCliente,
    InsereContatoDeColeta, ContatosDeColetaPorTexto, EmailsDeColetaDoRemetente, ClientesDaColetaAutomatica, SerieDeColetaAutomatica,
    AguardandoImpressaoPorOrigem, AguardandoImpressaoPorLancamento, ColetasDaFaixaParaImpressao,
};

} // namespace cv::pickups::consulta
